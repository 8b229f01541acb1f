#include "state/Util.h"

#include "tests/support/game/GameSandbox.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>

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

TEST(UtilTextTest, ConvertTimeStampToStringTakesSeconds) {
    EXPECT_EQ(Util::ConvertTimeStampToString(0), "1970/01/01 00:00:00");
    // 86400 + 3661 s: one day, one hour, one minute and one second after the epoch.
    EXPECT_EQ(Util::ConvertTimeStampToString(86400 + 3661), "1970/01/02 01:01:01");
}

class UtilTimeTest : public test::GameTest {
protected:
    void SetUp() override { sandbox.Driver().SetTimeZone("Europe/Berlin"); }
    void SetUtc(std::int64_t ms) { sandbox.Driver().SetWallClockUtcMs(ms); }
};

// Local stamps written out (the local reading counted as if it were UTC):
//   2026-01-15 00:00 = 1768435200000, 2026-01-16 00:00 = 1768521600000,
//   2026-03-23 00:00 = 1774224000000, 2026-03-29 00:00 = 1774742400000,
//   2026-03-29 01:59:59 = 1774749599000, 2026-03-29 03:00:00 = 1774753200000,
//   2026-03-30 00:00 = 1774828800000.
TEST_F(UtilTimeTest, DayStartsAcrossMidnightAreOneDayApart) {
    SetUtc(1768517999000);  // 2026-01-15 23:59:59 in Berlin (UTC+1)
    EXPECT_EQ(Util::GetCurrentTimeStamp(), 1768521599000);
    EXPECT_EQ(Util::GetDayZeroTime(0), 1768435200000);
    EXPECT_EQ(Util::GetDayZeroTime(1), 1768435200000 - 86400000);
    EXPECT_EQ(Util::GetDayZeroTime(-1), 1768521600000);
    EXPECT_EQ(Util::GetTimePoint(10), 1768435200000 + 10 * 3600000);
    sandbox.Driver().AdvanceWallClockMs(2000);  // 2026-01-16 00:00:01
    EXPECT_EQ(Util::GetCurrentTimeStamp(), 1768521601000);
    EXPECT_EQ(Util::GetDayZeroTime(0), 1768521600000);
}

TEST_F(UtilTimeTest, DaylightSavingChangeMovesTheStampButNotTheDayStarts) {
    SetUtc(1774745999000);  // 2026-03-29 01:59:59 CET; one second later clocks go to 03:00 CEST
    EXPECT_EQ(Util::GetCurrentTimeStamp(), 1774749599000);
    const std::int64_t midnight = Util::GetDayZeroTime(0);
    EXPECT_EQ(midnight, 1774742400000);
    sandbox.Driver().AdvanceWallClockMs(1000);
    // One real second, but the local reading jumps from 01:59:59 to 03:00:00.
    EXPECT_EQ(Util::GetCurrentTimeStamp(), 1774753200000);
    EXPECT_EQ(Util::GetCurrentTimeStamp() - 1774749599000, 3600000 + 1000);  // an hour and the real second
    EXPECT_EQ(Util::GetDayZeroTime(0), midnight);
    EXPECT_EQ(Util::GetDayZeroTime(-1) - Util::GetDayZeroTime(0), 86400000);
    EXPECT_EQ(Util::GetDayZeroTime(-1), 1774828800000);
    EXPECT_EQ(Util::GetTimePoint(3), midnight + 3 * 3600000);
}

TEST_F(UtilTimeTest, WeekStartsOnMondayAndASundayLooksBackSixDays) {
    const struct {
        std::int64_t utc;
        const char* what;
    } cases[] = {
        {1774252800000, "Monday 2026-03-23 09:00"},
        {1774695600000, "Saturday 2026-03-28 12:00"},
        {1774778400000, "Sunday 2026-03-29 12:00 (after the change)"},
    };
    for (const auto& c : cases) {
        SetUtc(c.utc);
        EXPECT_EQ(Util::GetThisWeekMonday(), 1774224000000) << c.what;
    }
}

TEST_F(UtilTimeTest, StampsAndDatesConvertBothWays) {
    engine::LocalDate date;
    date.year = 2026;
    date.month = 3;
    date.day = 29;
    date.hour = 3;
    EXPECT_EQ(Util::ConvertToTimeStamp(date), 1774753200000);
    const engine::LocalDate back = Util::UnixTimeStamp(1774753200000);
    EXPECT_EQ(back.year, 2026);
    EXPECT_EQ(back.day, 29);
    EXPECT_EQ(back.hour, 3);
    EXPECT_EQ(back.weekday, 0);  // Sunday
    const engine::LocalDate zero = Util::TimeStamp2ZeroTime(1774753200000 + 1234);
    EXPECT_EQ(Util::ConvertToTimeStamp(zero), 1774742400000);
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
