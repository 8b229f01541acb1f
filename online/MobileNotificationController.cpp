/*
 * Turns pausing and resuming the app into scheduling and cancelling notifications on one channel.
 * A pause runs ScheduleRunningTimers and NoticeComeBack, and both send through SendNotification,
 * which checks the platform version, converts the time and hands out the next id. CancelOwn, run
 * at creation and on return, clears the channel and restarts the ids together, so the numbering
 * begins again only when the old reminders have been cancelled.
 */
#include "online/MobileNotificationController.h"

#include "clients/notifications/NotificationClient.h"
#include "online/AdIronSourcesManager.h"
#include "state/GameDatabase.h"
#include "state/GameHost.h"
#include "state/Modules.h"
#include "state/Util.h"

#include "engine/core/Log.h"

#include <array>

namespace qv {
namespace {

// True means the platform version is one on which notifications are left alone; callers return
// early on it.
bool Skipped() { return Modules::AndroidVersionInit(); }

// Can return null, so callers test the result. The warning is logged once, however many reminders
// are dropped.
clients::NotificationClient* Client() {
    clients::NotificationClient* client = GameHost::Notifications();
    if (!client) engine::log::WarnOnce("no notification client is bound: reminders are dropped");
    return client;
}

std::string ReplaceAll(std::string text, const std::string& mark, const std::string& with) {
    // The search goes on behind the inserted text, so a replacement that contains `mark` is not
    // replaced again. `mark` must not be empty, since an empty one is found at every position and
    // the loop would not end.
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + with.size())) {
        text.replace(at, mark.size(), with);
    }
    return text;
}

std::string Text(const char* id) {
    const GameDatabase* database = GameDatabase::Instance();
    // Without a database the id itself becomes the text, so a reminder is still sent.
    return database ? database->FindLanguageById(id) : std::string(id);
}

struct Timer final {
    std::int64_t start;
    std::int64_t length;
    const char* titleId;
    const char* textId;
};

}  // namespace

void MobileNotificationController::Awake() {
    SingletonBehaviour::Awake();
    if (Skipped()) return;
    CancelOwn();
}

void MobileNotificationController::Start() {
    world().DontDestroyOnLoad(gameObject());
    if (Skipped()) return;
    if (clients::NotificationClient* client = Client()) {
        client->RegisterChannel(kChannel, "Default Channel", "Generic notifications");
    }
}

void MobileNotificationController::SendNotification(const std::string& title, const std::string& content,
                                                    const engine::LocalDate& noticeTime) {
    if (Skipped()) return;
    clients::NotificationClient* client = Client();
    if (!client) return;
    // The date is in local wall-clock time while the client takes UTC milliseconds, hence the two
    // conversions.
    const std::int64_t local = engine::WallClock::LocalStampOfDate(noticeTime.year, noticeTime.month, noticeTime.day,
                                                                    noticeTime.hour, noticeTime.minute, noticeTime.second,
                                                                    noticeTime.millisecond);
    client->Schedule({.id = nextId++, .channel = kChannel, .title = title, .text = content,
                      .fireUtcMs = engine::WallClock::UtcOfLocalStamp(local), .repeatMs = 0});
}

void MobileNotificationController::OnApplicationPause(const bool paused) {
    if (AdIronSourcesManager::AdOnScreen()) return;
    if (paused) {
        ScheduleRunningTimers();
        NoticeComeBack();
        return;
    }
    if (Skipped()) return;
    CancelOwn();
    engine::log::Info("Cancel Notification");
}

void MobileNotificationController::ScheduleRunningTimers() {
    const std::array<Timer, 3> timers = {{
        {Modules::lastFreeTime, Modules::freeTurntableTime, "m_drawTitle", "m_drawNotice"},
        {Modules::lastOpenGameBoxTime, Modules::boxOpenTime, "m_boxTitle", "m_boxNotice"},
        {Modules::lastOpenFreeBoxTime, Modules::freeBoxOpenTime, "m_freeBoxTitle", "m_freeBoxNotice"},
    }};
    const std::int64_t now = Util::GetCurrentTimeStamp();
    for (const Timer& timer : timers) {
        // Skips a timer that was never started and one that has ended. For a start of 1000000 and
        // a length of 600000, a `now` of 1599999 still schedules a reminder for 1600000, while a
        // `now` of 1600000 does not.
        if (timer.start <= 0 || now >= timer.start + timer.length) continue;
        const std::string title = ReplaceAll(ReplaceAll(Text(timer.titleId), "{0}", "⌛"), "{1}", "😁");
        const std::string text = ReplaceAll(Text(timer.textId), "{0}", "🎁🙏🎉");
        SendNotification(title, text, Util::UnixTimeStamp(timer.start + timer.length));
        engine::log::Info("Notification: {}", title);
    }
}

void MobileNotificationController::NoticeComeBack() {
    // Milliseconds from now: 259200000 is 3 times 86400000, so three days.
    constexpr std::array<std::int64_t, 4> kAhead = {86400000, 259200000, 432000000, 604800000};
    const std::int64_t now = Util::GetCurrentTimeStamp();
    for (const std::int64_t ahead : kAhead) {
        SendNotification("❤Join game❤", "Come back to play!🏃🏃😉", Util::UnixTimeStamp(now + ahead));
    }
}

void MobileNotificationController::CancelOwn() {
    if (clients::NotificationClient* client = Client()) client->CancelChannel(kChannel);
    nextId = kFirstId;
}

}  // namespace qv
