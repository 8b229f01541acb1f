#include "state/Util.h"

#include "tests/support/game/GameSandbox.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <tuple>

namespace qv {
namespace {

TEST(UtilTextTest, SecondToHourPadsRoundsHalfToEvenAndStopsAtZero) {
    const struct {
        float seconds;
        const char* text;
    } cases[] = {
        {0, "00:00:00"},      {9, "00:00:09"},        {60, "00:01:00"},     {3599, "00:59:59"},
        {3600, "01:00:00"},   {35999, "09:59:59"},    {36000, "10:00:00"},  {360000, "100:00:00"},
        {-5, "00:00:00"},     {59.5f, "00:01:00"},    {58.5f, "00:00:58"},  {18189, "05:03:09"},
    };
    for (const auto& c : cases) EXPECT_EQ(Util::SecondToHour(c.seconds), c.text) << c.seconds;
}

TEST(UtilTextTest, ValueFormatCommaGroupsByThreeFromTheRight) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {{"1234567", "1,234,567"}, {"123456", "123,456"}, {"999", "999"}, {"", ""}, {"1000", "1,000"}};
    for (const auto& c : cases) EXPECT_EQ(Util::ValueFormatComma(c.in), c.out) << c.in;
}

TEST(UtilTextTest, ValueFormattingCutsExactDecimalQuotients) {
    const struct {
        const char* value;
        const char* text;
    } cases[] = {
        {"0", "0"},          {"999", "999"},         {"1000", "1K"},        {"1005", "1K"},
        {"1050", "1.05K"},   {"1234", "1.23K"},      {"1500", "1.5K"},      {"12345", "12.3K"},
        {"12050", "12K"},    {"123456", "123.4K"},   {"999999", "999.9K"},  {"1000000", "1M"},
        {"1999", "1.99K"},   {"2300", "2.3K"},       {"1150", "1.15K"},     {"2500000000", "2.5B"},
        {"-5000", "-5000"},  {"2000", "2K"},
        // 10^18 is six divisions by 1000: n = 0 gives "aa"; 10^21 is "ab"; 10^15 "P".
        {"1000000000000000", "1P"}, {"1000000000000000000", "1aa"}, {"1000000000000000000000", "1ab"},
        // 4.5 * 10^27 is nine divisions: n = 3 gives "ad".
        {"4500000000000000000000000000", "4.5ad"},
    };
    for (const auto& c : cases) {
        const auto value = Decimal::Parse(c.value);
        ASSERT_TRUE(value) << c.value;
        EXPECT_EQ(Util::ValueFormatting(*value, 0), c.text) << c.value;
    }
    EXPECT_EQ(Util::ValueFormatting(Decimal(1150), 0), "1.15K");
}

TEST(UtilTextTest, ValueFormattingBelowAThousandRoundsHalfToEven) {
    const struct {
        const char* value;
        int fix;
        const char* text;
    } cases[] = {{"12.345", 2, "12.34"}, {"12.355", 2, "12.36"}, {"2.5", 0, "2"}, {"3.5", 0, "4"},
                 {"-2.5", 0, "-2"},      {"999.5", 0, "1000"},   {"0.05", 1, "0"}, {"7", 3, "7"}};
    for (const auto& c : cases) EXPECT_EQ(Util::ValueFormatting(*Decimal::Parse(c.value), c.fix), c.text) << c.value;
}

TEST(UtilTextTest, DecimalRefusesWhatIsNotPlainDecimalText) {
    for (const char* bad : {"", "-", "1.", ".5", "1e3", "12a", "1,000"}) EXPECT_FALSE(Decimal::Parse(bad)) << bad;
}

class UtilTimeTest : public test::GameTest {
protected:
    void SetZone(const char* zone) { sandbox.Driver().SetTimeZone(zone); }
    void SetUtc(std::int64_t ms) { sandbox.Driver().SetWallClockUtcMs(ms); }
};

// A stamp counts from the epoch's local reading. Where the zone's offset is the one it had in
// 1970 the current stamp is the Unix time; New York in summer is an hour on, and Kiritimati,
// moved from UTC-10:40 to UTC+14 since, is 24 h 40 min on. The same instant in two zones of one
// offset gives one stamp, so a cooldown moved with a profile between them keeps its time.
TEST_F(UtilTimeTest, StampsCountFromTheEpochsLocalReadingInEveryZone) {
    const struct {
        const char* zone;
        std::int64_t utc;
        std::int64_t stamp;      // GetCurrentTimeStamp
        std::int64_t midnight;   // GetDayZeroTime(0)
        std::int64_t monday;     // GetThisWeekMonday
        const char* epoch;       // ConvertTimeStampToString(0)
        const char* now;         // the wall clock's reading
    } cases[] = {
        {"UTC", 1773500000000, 1773500000000, 1773446400000, 1773014400000, "1970/01/01 00:00:00", "2026/03/14 14:53:20"},
        {"Asia/Tokyo", 1773500000000, 1773500000000, 1773414000000, 1772982000000, "1970/01/01 09:00:00",
         "2026/03/14 23:53:20"},
        {"America/New_York", 1768496400000, 1768496400000, 1768453200000, 1768194000000, "1969/12/31 19:00:00",
         "2026/01/15 12:00:00"},  // standard time, as in 1970
        {"America/New_York", 1773500000000, 1773503600000, 1773464400000, 1773032400000, "1969/12/31 19:00:00",
         "2026/03/14 10:53:20"},  // daylight-saving time
        {"Pacific/Kiritimati", 1773500000000, 1773588800000, 1773571200000, 1773052800000, "1969/12/31 13:20:00",
         "2026/03/15 04:53:20"},
    };
    for (const auto& c : cases) {
        SetZone(c.zone);
        SetUtc(c.utc);
        const std::string what = std::string(c.zone) + " " + c.now;
        EXPECT_EQ(Util::GetCurrentTimeStamp(), c.stamp) << what;
        EXPECT_EQ(Util::GetDayZeroTime(0), c.midnight) << what;
        EXPECT_EQ(Util::GetDayZeroTime(1), c.midnight - 86400000) << what;
        EXPECT_EQ(Util::GetDayZeroTime(-1), c.midnight + 86400000) << what;
        EXPECT_EQ(Util::GetTimePoint(10), c.midnight + 10 * 3600000) << what;
        EXPECT_EQ(Util::GetThisWeekMonday(), c.monday) << what;
        EXPECT_EQ(Util::ConvertTimeStampToString(0), c.epoch) << what;
        // The text of the current stamp is the wall clock's reading, and so is its date.
        EXPECT_EQ(Util::ConvertTimeStampToString(Util::GetCurrentTimeStamp() / 1000), c.now) << what;
        const engine::LocalDate now = Util::UnixTimeStamp(Util::GetCurrentTimeStamp());
        const engine::LocalDate wall = sandbox.World().wallClock().LocalNow();
        EXPECT_EQ(std::tie(now.year, now.month, now.day, now.hour, now.minute), std::tie(wall.year, wall.month, wall.day, wall.hour, wall.minute)) << what;
        EXPECT_EQ(Util::ConvertToTimeStamp(wall), c.stamp) << what;
        const engine::LocalDate start = Util::TimeStamp2ZeroTime(c.stamp);
        EXPECT_EQ(std::tie(start.day, start.hour, start.minute), std::make_tuple(wall.day, 0, 0)) << what;
    }
    SetZone("UTC");
    // Seconds, not milliseconds: a day, an hour, a minute and a second after the epoch.
    EXPECT_EQ(Util::ConvertTimeStampToString(86400 + 3661), "1970/01/02 01:01:01");
}

// New York, 2026-03-08: at 02:00 EST the clocks go to 03:00 EDT.
TEST_F(UtilTimeTest, ADaylightSavingChangeMovesTheStampButNotTheDayStarts) {
    SetZone("America/New_York");
    SetUtc(1772953199000);  // 01:59:59 EST
    EXPECT_EQ(Util::GetCurrentTimeStamp(), 1772953199000);
    const std::int64_t midnight = Util::GetDayZeroTime(0);
    EXPECT_EQ(midnight, 1772946000000);
    sandbox.Driver().AdvanceWallClockMs(1000);
    // One real second, but the reading jumps from 01:59:59 to 03:00:00.
    EXPECT_EQ(Util::GetCurrentTimeStamp(), 1772956800000);
    EXPECT_EQ(Util::GetCurrentTimeStamp() - 1772953199000, 3600000 + 1000);
    EXPECT_EQ(Util::GetDayZeroTime(0), midnight);
    EXPECT_EQ(Util::GetDayZeroTime(-1) - Util::GetDayZeroTime(0), 86400000);
    EXPECT_EQ(Util::GetTimePoint(3), midnight + 3 * 3600000);
    EXPECT_EQ(Util::GetThisWeekMonday(), 1772427600000);  // a Sunday looks back six days
    EXPECT_EQ(Util::ConvertTimeStampToString(Util::GetCurrentTimeStamp() / 1000), "2026/03/08 03:00:00");
}

TEST_F(UtilTimeTest, WeekStartsOnMondayAndASundayLooksBackSixDays) {
    SetZone("UTC");
    const struct {
        std::int64_t utc;
        const char* what;
    } cases[] = {
        {1774252800000, "Monday 2026-03-23 08:00"},
        {1774699200000, "Saturday 2026-03-28 12:00"},
        {1774785599000, "Sunday 2026-03-29 23:59:59"},
    };
    for (const auto& c : cases) {
        SetUtc(c.utc);
        EXPECT_EQ(Util::GetThisWeekMonday(), 1774224000000) << c.what;
    }
}

TEST_F(UtilTimeTest, StampsAndDatesConvertBothWays) {
    SetZone("America/New_York");
    engine::LocalDate date;
    date.year = 2026;
    date.month = 3;
    date.day = 8;
    date.hour = 3;
    EXPECT_EQ(Util::ConvertToTimeStamp(date), 1772956800000);
    const engine::LocalDate back = Util::UnixTimeStamp(1772956800000);
    EXPECT_EQ(std::tie(back.year, back.month, back.day, back.hour), std::make_tuple(2026, 3, 8, 3));
    EXPECT_EQ(back.weekday, 0);  // Sunday
    const engine::LocalDate zero = Util::TimeStamp2ZeroTime(1772956800000 + 1234);
    EXPECT_EQ(Util::ConvertToTimeStamp(zero), 1772946000000);
    // Where the epoch's reading is ahead of UTC, the last stamps are held at the end of the range
    // instead of wrapping round to the first.
    SetZone("Asia/Tokyo");
    EXPECT_GT(Util::UnixTimeStamp(std::numeric_limits<std::int64_t>::max()).year, 2026);
    EXPECT_LT(Util::UnixTimeStamp(std::numeric_limits<std::int64_t>::min()).year, 1970);
}

TEST_F(UtilTimeTest, ListRandomShufflesOnTheWorldsSeededSource) {
    const std::vector<std::string> original = {"a", "b", "c", "d", "e", "f", "g", "h"};
    auto shuffledWith = [&](std::uint64_t seed) {
        sandbox.World().random().Seed(seed);
        std::vector<std::string> list = original;
        std::vector<std::string>& same = Util::ListRandom(list);
        EXPECT_EQ(&same, &list);
        return list;
    };
    const auto first = shuffledWith(7);
    EXPECT_EQ(shuffledWith(7), first);  // the same seed, the same order
    EXPECT_NE(first, original);
    auto sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, original);  // a permutation

    // Short lists come back untouched and draw nothing from the source.
    sandbox.World().random().Seed(9);
    std::vector<std::string> empty;
    std::vector<std::string> one = {"x"};
    Util::ListRandom(empty);
    Util::ListRandom(one);
    EXPECT_EQ(one, std::vector<std::string>{"x"});
    engine::Random fresh(9);
    EXPECT_EQ(sandbox.World().random().NextU64(), fresh.NextU64());
}

}  // namespace
}  // namespace qv
