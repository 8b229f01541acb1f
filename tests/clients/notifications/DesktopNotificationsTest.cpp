/*
 * Checks the reminder schedule against a hand-set clock and a sink that records instead of showing
 * anything. Reminders are shown from OnFrameBegin, and the schedule lives in a file, so a second
 * object made over the same folder stands for the next start of the game.
 */
#include "clients/notifications/DesktopNotifications.h"

#include "tests/support/FrameDriver.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace qv::clients {
namespace {

namespace fs = std::filesystem;

// It keeps only a reference, so the list must outlive it; the fixture owns the list and the tests
// own the shorter-lived notifications.
class RecordingSink final : public NotificationSink {
public:
    explicit RecordingSink(std::vector<std::string>& shown) : shown(shown) {}
    bool Show(const std::string& title, const std::string&) override {
        shown.push_back(title);
        return true;
    }
    std::vector<std::string>& shown;
};

constexpr std::int64_t kNow = 1'800'000'000'000;  // 2027-01-15 08:00 UTC
constexpr std::int64_t kHour = 3'600'000;

class DesktopNotificationsTest : public ::testing::Test {
protected:
    void SetUp() override { driver.SetWallClockUtcMs(kNow); }
    DesktopNotifications Make() {
        return DesktopNotifications(driver.world(), folder / DesktopNotifications::kFileName, std::make_unique<RecordingSink>(shown));
    }

    test::TempFolder folder;
    test::FrameDriver driver;
    std::vector<std::string> shown;
};

TEST_F(DesktopNotificationsTest, DueRemindersAreShownOnceAndRepeatingOnesMoveOn) {
    DesktopNotifications notes = Make();
    notes.Schedule({.id = 100, .channel = "QuilRunner", .title = "spin", .text = "", .fireUtcMs = kNow + kHour, .repeatMs = 0});
    notes.Schedule({.id = 1, .channel = "weekly", .title = "week", .text = "", .fireUtcMs = kNow + 2 * kHour, .repeatMs = 24 * kHour});
    notes.OnFrameBegin();
    EXPECT_TRUE(shown.empty());
    // The first reminder is now an hour late and the second is due exactly now; both must show,
    // and the second frame must not repeat them.
    driver.AdvanceWallClockMs(2 * kHour);
    notes.OnFrameBegin();
    notes.OnFrameBegin();
    EXPECT_EQ(shown, (std::vector<std::string>{"spin", "week"}));
    ASSERT_EQ(notes.Scheduled().size(), 1u);
    // The repeating one moves from 2 to 26 hours after the start, while the single one is dropped.
    EXPECT_EQ(notes.Scheduled()[0].fireUtcMs, kNow + 26 * kHour);
}

TEST_F(DesktopNotificationsTest, TheScheduleOutlivesTheProcessAndCancelsByIdOrChannel) {
    {
        DesktopNotifications notes = Make();
        notes.Schedule({.id = 100, .channel = "QuilRunner", .title = "a", .text = "", .fireUtcMs = kNow + kHour, .repeatMs = 0});
        notes.Schedule({.id = 101, .channel = "QuilRunner", .title = "b", .text = "", .fireUtcMs = kNow + kHour, .repeatMs = 0});
        notes.Schedule({.id = 1, .channel = "weekly", .title = "w", .text = "", .fireUtcMs = kNow + kHour, .repeatMs = 0});
        notes.Schedule({.id = 1, .channel = "weekly", .title = "w2", .text = "", .fireUtcMs = kNow + 3 * kHour, .repeatMs = 0});  // replaces
    }
    DesktopNotifications again = Make();
    // Ids 100, 101 and 1 remain, as the second reminder with id 1 took the place of the first.
    ASSERT_EQ(again.Scheduled().size(), 3u);
    again.CancelChannel("QuilRunner");
    ASSERT_EQ(again.Scheduled().size(), 1u);
    EXPECT_EQ(again.Scheduled()[0].title, "w2");
    again.Cancel(1);
    // The earlier object is still alive here, so the cancel must have reached the file at once and
    // not on destruction.
    EXPECT_TRUE(Make().Scheduled().empty());
}

TEST_F(DesktopNotificationsTest, ADamagedScheduleIsMovedAsideAndStartsEmpty) {
    // Text that is no JSON, a list entry whose id has the wrong type, and an object where a list
    // belongs.
    for (const char* damaged : {"not json", R"([{"id": "one"}])", R"({"id": 1})"}) {
        test::WriteFile(folder / DesktopNotifications::kFileName, damaged);
        EXPECT_TRUE(Make().Scheduled().empty()) << damaged;
        EXPECT_TRUE(fs::exists(folder / "notifications.json.damaged")) << damaged;
        // Removed so that the next round can find only its own moved file.
        fs::remove(folder / "notifications.json.damaged");
    }
}

}  // namespace
}  // namespace qv::clients
