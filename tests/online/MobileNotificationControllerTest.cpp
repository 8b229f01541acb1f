/*
 * Checks two kinds of reminders against a fixed clock in UTC. The controller schedules running
 * timers and come-backs when the game is paused and cancels them when it resumes; the weekly
 * component schedules one repeating reminder some days ahead. Both go through the same
 * DesktopNotifications client, which keeps its schedule in a file, and are told apart by channel.
 * The tests read that schedule and compare exact times, so the clock and time zone are set before
 * anything is scheduled.
 */
#include "online/MobileNotificationController.h"

#include "clients/notifications/DesktopNotifications.h"
#include "online/AdIronSourcesManager.h"
#include "online/CallNotifications.h"
#include "state/GameHost.h"
#include "state/Modules.h"
#include "state/Util.h"
#include "tests/support/TempFolder.h"
#include "tests/support/game/GameSandbox.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace qv {
namespace {

using clients::DesktopNotifications;
using clients::Notification;

// Puts nothing on screen but reports success, so the tests run without a desktop and look at the
// schedule alone.
class NoSink final : public clients::NotificationSink {
public:
    bool Show(const std::string&, const std::string&) override { return true; }
};

// Times here are in milliseconds, so a day is 86,400,000.
constexpr std::int64_t kHour = 3'600'000;
constexpr std::int64_t kDay = 24 * kHour;

// The reminders of a game whose schedule is kept in a data folder of the test's own.
class RemindersTest : public test::GameTest {
protected:
    void SetUp() override {
        // With UTC as the local zone, a time such as 19:30 in the weekly list can be compared with
        // UTC times without an offset.
        sandbox.Driver().SetTimeZone("UTC");
        sandbox.Driver().SetWallClockUtcMs(1'799'971'200'000);  // Friday 2027-01-15 00:00 UTC
        Bind();
    }
    // A notification client on the folder's file, as a launch makes it.
    void Bind() {
        // The fixture owns the client and the sandbox gets a plain pointer. A second call destroys
        // the client before it, so the new pointer has to be bound right after.
        notes = std::make_unique<DesktopNotifications>(sandbox.World(), folder / DesktopNotifications::kFileName,
                                                      std::make_unique<NoSink>());
        sandbox.UseClients(ServiceClients{.backend = GameHost::Backend(), .analytics = GameHost::Analytics(),
                                          .ads = GameHost::Ads(), .notifications = notes.get(), .web = GameHost::Web()});
    }
    MobileNotificationController& Controller() {
        return sandbox.World().CreateObject("MobileNotificationController").AddComponent<MobileNotificationController>();
    }
    // Keeps the order of the schedule, which the tests rely on when they index the result.
    std::vector<Notification> Of(const std::string& channel) const {
        std::vector<Notification> found;
        for (const Notification& n : notes->Scheduled()) {
            if (n.channel == channel) found.push_back(n);
        }
        return found;
    }
    std::int64_t NowUtc() { return sandbox.World().wallClock().UtcNowMs(); }

    test::TempFolder folder;
    std::unique_ptr<DesktopNotifications> notes;
};

TEST_F(RemindersTest, APauseSchedulesTheRunningTimersAndFourComeBacks) {
    Controller();
    sandbox.Driver().StepFrame();
    Modules::lastFreeTime = Util::GetCurrentTimeStamp() - kHour;  // 1 h into the 4 h spin timer
    sandbox.Driver().Pause();
    const std::vector<Notification> scheduled = Of(MobileNotificationController::kChannel);
    // One running timer plus four come-backs. The timer is expected first: 1 of its 4 hours has
    // passed, so it fires in 3.
    ASSERT_EQ(scheduled.size(), 5u);
    EXPECT_EQ(scheduled[0].fireUtcMs, NowUtc() + 3 * kHour);
    EXPECT_EQ(scheduled[0].title, "m_drawTitle");  // no language table here: the id stands as the text
    for (int i = 1; i <= 4; ++i) {
        // The come-backs lie 1, 3, 5 and 7 days after the pause, for i from 1 to 4.
        EXPECT_EQ(scheduled[i].fireUtcMs, NowUtc() + (2 * i - 1) * kDay) << i;
        EXPECT_EQ(scheduled[i].title, "❤Join game❤");
    }
    sandbox.Driver().Resume();
    EXPECT_TRUE(Of(MobileNotificationController::kChannel).empty());
}

TEST_F(RemindersTest, WithEveryTimerIdleOrElapsedOnlyTheComeBacksAreScheduled) {
    Controller();
    // Seven hours have passed of a six-hour wait, so its reminder would lie in the past and is
    // left out.
    Modules::lastOpenGameBoxTime = Util::GetCurrentTimeStamp() - 7 * kHour;  // its 6 h are over
    sandbox.Driver().Pause();
    EXPECT_EQ(Of(MobileNotificationController::kChannel).size(), 4u);
}

TEST_F(RemindersTest, APauseOrReturnWhileAVideoIsOnScreenChangesNothing) {
    Controller();
    auto& ads = sandbox.World().CreateObject("Ads").AddComponent<AdIronSourcesManager>();
    // While the flag is set, a pause is taken as the video covering the game and not as the player
    // leaving, so nothing is scheduled.
    ads.isShowAD = true;
    sandbox.Driver().Pause();
    EXPECT_TRUE(notes->Scheduled().empty());
    ads.isShowAD = false;
    sandbox.Driver().Resume();
    sandbox.Driver().Pause();
    EXPECT_EQ(notes->Scheduled().size(), 4u);
    // The other direction: a return with the flag set must not cancel the four come-backs
    // scheduled by the pause before.
    ads.isShowAD = true;
    sandbox.Driver().Resume();
    EXPECT_EQ(notes->Scheduled().size(), 4u);
}

TEST_F(RemindersTest, OnTheSkippedPlatformVersionsNothingIsSent) {
    Modules::androidVersion = 27;
    Controller();
    sandbox.Driver().Pause();
    EXPECT_TRUE(notes->Scheduled().empty());
}

// Monday first; Wednesday 19:30 and Sunday 11:00 allowed.
std::vector<DayOfWeek> Week() {
    std::vector<DayOfWeek> week;
    for (const char* day : {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"}) {
        week.push_back({day, false, "09:00:00"});
    }
    week[2] = {"Wednesday", true, "19:30:00"};
    week[6] = {"Sunday", true, "11:00"};
    return week;
}

// The search begins four days ahead and takes the first allowed day. From Monday that is Friday;
// Friday and Saturday are off, so Sunday, 6 days ahead at 11:00, is expected.
TEST_F(RemindersTest, TheWeeklyReminderTakesTheFirstAllowedDayAtLeastFourDaysAheadAtItsTime) {
    // From each weekday at 10:00: (days ahead, seconds into that day) of the reminder.
    const struct {
        const char* today;
        std::int64_t mondayOffsetDays;  // days after Monday 2027-01-11
        int daysAhead;
        int secondsOfDay;
    } cases[] = {
        {"Monday", 0, 6, 11 * 3600},              // Friday, Saturday off: Sunday
        {"Tuesday", 1, 5, 11 * 3600},             // Saturday off: Sunday
        {"Wednesday", 2, 4, 11 * 3600},           // Sunday
        {"Thursday", 3, 6, 19 * 3600 + 1800},     // Monday, Tuesday off: Wednesday
        {"Friday", 4, 5, 19 * 3600 + 1800},       // Wednesday
        {"Saturday", 5, 4, 19 * 3600 + 1800},     // Wednesday
        {"Sunday", 6, 7, 11 * 3600},              // Thursday .. Saturday off: next Sunday
    };
    constexpr std::int64_t kMonday = 1'799'625'600'000;  // 2027-01-11 00:00 UTC
    for (const auto& c : cases) {
        const std::int64_t today = kMonday + c.mondayOffsetDays * kDay;
        // The clock stands at 10:00, yet the expected time is counted from midnight. From Thursday
        // it is midnight plus 6 days plus 70,200 s, which is Wednesday 19:30.
        sandbox.Driver().SetWallClockUtcMs(today + 10 * kHour);
        auto& weekly = sandbox.World().CreateObject("Weekly").AddComponent<CallNotifications>();
        // The list is filled in after the component is added and before the first frame, which is
        // when the reminder gets scheduled.
        weekly.dayOfWeek = Week();
        sandbox.Driver().StepFrame();
        const std::vector<Notification> found = Of(CallNotifications::kChannel);
        ASSERT_EQ(found.size(), 1u) << c.today;
        EXPECT_EQ(found[0].fireUtcMs, today + c.daysAhead * kDay + c.secondsOfDay * 1000LL) << c.today;
        EXPECT_EQ(found[0].repeatMs, 7 * kDay) << c.today;
        // Removes this pass's component so that the seven weekdays do not pile up in one world.
        sandbox.World().Destroy(weekly.gameObject());
    }
}

TEST_F(RemindersTest, TheWeeklyReminderStaysThroughAReturnAndARelaunch) {
    Controller();
    auto& weekly = sandbox.World().CreateObject("Weekly").AddComponent<CallNotifications>();
    weekly.dayOfWeek = Week();
    sandbox.Driver().StepFrame();
    ASSERT_EQ(Of(CallNotifications::kChannel).size(), 1u);
    // A copy of the whole reminder, so the checks below would also notice one that was cancelled
    // and scheduled again for another time.
    const Notification reminder = Of(CallNotifications::kChannel)[0];
    sandbox.Driver().Pause();
    sandbox.Driver().Resume();  // the controller cancels its own only
    EXPECT_EQ(Of(CallNotifications::kChannel), std::vector<Notification>{reminder});
    EXPECT_TRUE(Of(MobileNotificationController::kChannel).empty());

    Bind();  // the next launch reads the file
    EXPECT_EQ(Of(CallNotifications::kChannel), std::vector<Notification>{reminder});
}

// The search for an allowed day has to end without a result when the whole list is switched off.
TEST_F(RemindersTest, AListThatAllowsNoDaySchedulesNothing) {
    auto& weekly = sandbox.World().CreateObject("Weekly").AddComponent<CallNotifications>();
    weekly.dayOfWeek = {{"Monday", false, "09:00:00"}};
    sandbox.Driver().StepFrame();
    EXPECT_TRUE(notes->Scheduled().empty());
}

}  // namespace
}  // namespace qv
