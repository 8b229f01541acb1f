/*
 * Drives the analytics client through a frame driver and compares the files it leaves on disk. A
 * logged event waits in the client until a frame step after Start, and is then appended as one
 * JSON line. Most checks therefore follow the same order: log, step a frame, read the file. The
 * later tests cover moving a full file aside, a path that cannot be written, and text that is not
 * valid UTF-8.
 */
#include "clients/analytics/JsonLinesAnalytics.h"

#include "tests/support/FrameDriver.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace qv::clients {
namespace {

namespace fs = std::filesystem;

class JsonLinesAnalyticsTest : public ::testing::Test {
protected:
    fs::path File() const { return folder / JsonLinesAnalytics::kFileName; }
    fs::path Older() const { return folder / JsonLinesAnalytics::kOlderFileName; }
    // Each call adds a service to the driver's world, so a test calls this once and keeps the
    // reference.
    JsonLinesAnalytics& Client() { return driver.world().AddService<JsonLinesAnalytics>(File()); }

    // Members are destroyed in reverse order, so the driver and the client in its world go before
    // the folder they write to.
    test::TempFolder folder;
    test::FrameDriver driver;
};

TEST_F(JsonLinesAnalyticsTest, EventsAreWrittenInTheFrameAfterTheCallOnceStarted) {
    JsonLinesAnalytics& client = Client();
    // The count is passed as text and must come out quoted as "4", while the std::int64_t below
    // must come out as the bare number 1.
    const AnalyticsEvent event{"UseItem", {{"ItemType", std::string("skis")}, {"ItemCount", std::string("4")}}};
    const AnalyticsEvent counted{"SaveMeEvent", {{"Watch_Video", std::int64_t{1}}}};
    client.LogEvent(event);
    driver.StepFrame();
    EXPECT_FALSE(fs::exists(File()));  // not started: kept
    client.Start();
    client.LogEvent(counted);
    EXPECT_FALSE(fs::exists(File()));  // never inside the call
    driver.StepFrame();
    EXPECT_EQ(JsonLinesAnalytics::ReadFile(File()), (std::vector<AnalyticsEvent>{event, counted}));
    EXPECT_EQ(test::ReadFile(File()),
              R"({"event":"UseItem","params":[{"name":"ItemType","value":"skis"},{"name":"ItemCount","value":"4"}]})" "\n"
              R"({"event":"SaveMeEvent","params":[{"name":"Watch_Video","value":1}]})" "\n");
}

TEST_F(JsonLinesAnalyticsTest, TheDependencyCheckAnswersAvailableInTheNextFrame) {
    std::string status;
    Client().CheckDependencies([&](const std::string& s) { status = s; });
    EXPECT_EQ(status, "");
    driver.StepFrame();
    EXPECT_EQ(status, AnalyticsClient::kAvailable);
}

TEST_F(JsonLinesAnalyticsTest, AFileAboutToPassOneMebibyteIsMovedAsideFirst) {
    JsonLinesAnalytics& client = Client();
    client.Start();
    const AnalyticsEvent event{"ExchangeEvent", {{std::string(200, 'x'), std::int64_t{1}}}};
    const std::size_t line = JsonLinesAnalytics::LineOf(event).size();
    // The division rounds down to the number of whole lines that fit. The line here is 259 bytes,
    // so a limit of 1048576 gives 4048 lines, or 1048432 bytes, and the 144 left cannot hold
    // another.
    const std::size_t perFile = JsonLinesAnalytics::kRotateBytes / line;
    for (std::size_t i = 0; i < perFile; ++i) client.LogEvent(event);
    driver.StepFrame();
    EXPECT_EQ(fs::file_size(File()), perFile * line);
    EXPECT_FALSE(fs::exists(Older()));
    client.LogEvent(event);
    driver.StepFrame();
    EXPECT_EQ(fs::file_size(Older()), perFile * line);
    EXPECT_EQ(fs::file_size(File()), line);
    // Again: the older file is replaced, never a third kept.
    for (std::size_t i = 0; i < perFile; ++i) client.LogEvent(event);
    // The file already holds one line, so the last event of this batch is the one that no longer
    // fits. The move thus happens in the middle of a single frame's writing, and that event starts
    // the new file alone.
    driver.StepFrame();
    EXPECT_EQ(fs::file_size(Older()), perFile * line);
    EXPECT_EQ(fs::file_size(File()), line);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 2);
}

TEST_F(JsonLinesAnalyticsTest, AFileThatCannotBeWrittenDropsItsEventsAndTheFrameGoesOn) {
    fs::create_directories(File());  // a folder where the file should be
    JsonLinesAnalytics& client = Client();
    client.Start();
    client.LogEvent({"Invite", {}});
    driver.StepFrame();
    // A second event after the failed write shows that the client can still be used.
    client.LogEvent({"Invite", {}});
    driver.StepFrame();
    EXPECT_TRUE(fs::is_directory(File()));
}

TEST_F(JsonLinesAnalyticsTest, TextsThatAreNotUtf8AreWrittenReplacedRatherThanThrown) {
    const std::string line = JsonLinesAnalytics::LineOf({"ShareFB", {{"\xff\xfe", std::int64_t{1}}}});
    EXPECT_EQ(line.back(), '\n');
    EXPECT_EQ(line.find('\xff'), std::string::npos);
}

}  // namespace
}  // namespace qv::clients
