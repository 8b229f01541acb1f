/*
 * Picks the day and time of one reminder and hands it to the notification client. Start cancels
 * the old reminder, CountToDate finds the day through EntryOf, and SecondOnDate corrects the whole
 * days for the time of day. Weekdays count from Sunday 0 but the list starts on Monday, hence the
 * shift by 6.
 */
#include "online/CallNotifications.h"

#include "clients/notifications/NotificationClient.h"
#include "state/AllLanguages.h"
#include "state/GameHost.h"
#include "state/Modules.h"

#include "engine/core/Log.h"

#include <cstdio>

namespace qv {
namespace {

constexpr std::int64_t kWeekMs = 7LL * 86400000LL;

// "HH:MM:SS" (or "HH:MM") as seconds of the day; anything else is midnight.
int SecondsOfDay(const std::string& time) {
    int hour = 0, minute = 0, second = 0;
    char rest = 0;
    // The extra %c catches trailing text: "08:30:00x" reads four values and becomes midnight,
    // while "08:30" reads two and passes.
    const int read = std::sscanf(time.c_str(), "%d:%d:%d%c", &hour, &minute, &second, &rest);
    if (read < 2 || read > 3 || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return 0;
    if (read == 2) second = 0;
    return hour * 3600 + minute * 60 + second;
}

}  // namespace

const DayOfWeek* CallNotifications::EntryOf(const int weekday) const {
    // Sunday 0 becomes 6 and Monday 1 becomes 0.
    const std::size_t index = static_cast<std::size_t>((weekday + 6) % kDaysInWeek);  // Monday first
    return index < dayOfWeek.size() ? &dayOfWeek[index] : nullptr;
}

std::optional<int> CallNotifications::CountToDate(const int minDateRemind) const {
    const int today = world().wallClock().LocalNow().weekday;
    // Seven days in a row test each weekday once: from Wednesday (3) with a minimum of 4, a list
    // that allows only Tuesday gives 6.
    for (int ahead = minDateRemind; ahead < minDateRemind + kDaysInWeek; ++ahead) {
        const DayOfWeek* entry = EntryOf((today + ahead) % kDaysInWeek);
        if (entry && entry->alowRemind) return ahead;
    }
    return std::nullopt;
}

int CallNotifications::SecondOnDate(const int index) const {
    const engine::LocalDate now = world().wallClock().LocalNow();
    const int target = index >= 0 && static_cast<std::size_t>(index) < dayOfWeek.size() ? SecondsOfDay(dayOfWeek[index].time) : 0;
    return target - (now.hour * 3600 + now.minute * 60 + now.second);
}

void CallNotifications::Start() {
    clients::NotificationClient* client = GameHost::Notifications();
    if (!client) {
        engine::log::WarnOnce("no notification client is bound: the weekly reminder is not scheduled");
        return;
    }
    // Done before the search, so a list that allows no day still removes the old reminder.
    client->Cancel(kReminderId);
    const std::optional<int> days = CountToDate(std::max(minDate, 0));
    if (!days) {
        engine::log::Info("weekly reminder: no weekday allows reminders");
        return;
    }
    const int weekday = (world().wallClock().LocalNow().weekday + *days) % kDaysInWeek;
    const int index = (weekday + 6) % kDaysInWeek;
    // At 20:00, with 4 days and a 19:30 entry, this is 345600 - 1800 = 343800 s.
    timeDelay = *days * 86400 + SecondOnDate(index);
    engine::log::Info("weekly reminder: in {} days, {} s from now", *days, timeDelay);
    const int language = Modules::indexLanguage;
    // The delay is widened to 64 bits before the multiplication, since beyond 2,147,483 s (nearly
    // 25 days) its milliseconds overflow a 32-bit int.
    client->Schedule({.id = kReminderId,
                      .channel = kChannel,
                      .title = AllLanguages::Text("notifiTitle", language),
                      .text = AllLanguages::Text("notifiContent", language),
                      .fireUtcMs = world().wallClock().UtcNowMs() + std::int64_t{timeDelay} * 1000,
                      .repeatMs = loopRemind ? kWeekMs : 0});
}

}  // namespace qv
