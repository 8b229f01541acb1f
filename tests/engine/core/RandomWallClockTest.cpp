/*
 * Checks that random streams repeat for equal seeds and stay within their bounds, and that
 * wall-clock stamps follow local time across a daylight-saving change. The clock case first
 * switches the time zone of the whole process through a scope object, then pins the clock to a
 * fixed UTC instant, so its outcome does not depend on the machine.
 */
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <glm/geometric.hpp>

using namespace engine;

TEST(Random, SameSeedSameStreamAndBoundsHold) {
    Random a(42), b(42);
    for (int i = 0; i < 1000; ++i) {
        const int x = a.Range(3, 9);
        EXPECT_EQ(x, b.Range(3, 9));
        EXPECT_GE(x, 3);
        EXPECT_LT(x, 9);
        const float f = a.Range(-2.0f, 2.0f);
        // The draw is thrown away but needed: both generators must make the same calls in the same
        // order, or the next integer comparison would read different places in the stream.
        b.Range(-2.0f, 2.0f);
        EXPECT_GE(f, -2.0f);
        EXPECT_LE(f, 2.0f);
        EXPECT_LE(glm::length(a.InsideUnitSphere()), 1.0f);
        b.InsideUnitSphere();
    }
}

TEST(Random, ReversedAndEqualBoundsDrawBetweenThem) {
    Random r(7);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        // The first bound is the included one and the second the excluded one, whichever is
        // larger, so the values here are 3, 4 and 5.
        const int x = r.Range(5, 2);  // reversed: (2, 5]
        EXPECT_GT(x, 2);
        EXPECT_LE(x, 5);
        sawLow |= x == 3;
        sawHigh |= x == 5;
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(r.Range(4, 4), 4);
}

// Changes TZ for the whole process while it lives, so it must be created before any local time is
// read.
class TimeZoneScope {
public:
    explicit TimeZoneScope(const char* tz) {
        // The old value is copied into a string, because the pointer from getenv may no longer
        // hold after setenv.
        if (const char* old = std::getenv("TZ")) {
            previous = old;
        }
        setenv("TZ", tz, 1);
        // Makes the C library read TZ again.
        tzset();
    }
    ~TimeZoneScope() {
        if (previous.empty()) {
            unsetenv("TZ");
        } else {
            setenv("TZ", previous.c_str(), 1);
        }
        tzset();
    }

private:
    std::string previous;
};

TEST(WallClock, LocalStampsAreWallClockReadings) {
    const TimeZoneScope tz("Europe/Berlin");
    WallClock clock;
    // 2026-03-29 00:30 UTC is 01:30 in Berlin (UTC+1); DST starts at 02:00 local, jumping to 03:00.
    const std::int64_t utc = WallClock::LocalStampOfDate(2026, 3, 29, 0, 30);
    clock.SetFixedUtcMs(utc);
    EXPECT_EQ(clock.LocalNowMs(), WallClock::LocalStampOfDate(2026, 3, 29, 1, 30));
    EXPECT_EQ(clock.LocalMidnightMs(), WallClock::LocalStampOfDate(2026, 3, 29));
    // UTC is now 01:30 and the offset has grown from one hour to two, so the local stamp moves on
    // by two hours.
    clock.AdvanceMs(3'600'000);  // one real hour later the wall clock reads 03:30
    EXPECT_EQ(clock.LocalNowMs(), WallClock::LocalStampOfDate(2026, 3, 29, 3, 30));
    EXPECT_EQ(clock.LocalNow().weekday, 0);  // a Sunday
    // The way back must use the offset in force at that stamp: 03:30 less two hours is 01:30 UTC.
    EXPECT_EQ(WallClock::UtcOfLocalStamp(clock.LocalNowMs()), utc + 3'600'000);
}

TEST(WallClock, CalendarArithmeticRoundTrips) {
    const LocalDate d = WallClock::DateOfLocalStamp(WallClock::LocalStampOfDate(2024, 2, 29, 23, 59, 58, 7));
    EXPECT_EQ(d.year, 2024);
    EXPECT_EQ(d.month, 2);
    EXPECT_EQ(d.day, 29);
    EXPECT_EQ(d.hour, 23);
    EXPECT_EQ(d.second, 58);
    EXPECT_EQ(d.millisecond, 7);
    // One millisecond before the epoch is still in 1969. Flooring must go down to the start of
    // that day; plain integer division would cut towards zero and give 0.
    EXPECT_EQ(WallClock::DateOfLocalStamp(-1).year, 1969);
    EXPECT_EQ(WallClock::FloorToDay(-1), -WallClock::kMsPerDay);
}
