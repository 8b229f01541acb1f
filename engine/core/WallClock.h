#pragma once
// The wall clock the game reads for dates (daily rewards, cooldowns, seasons). It is injectable:
// tests fix or advance it; the time zone follows TZ (tests set TZ and call tzset()).
//
// Two kinds of stamp, both signed 64-bit milliseconds:
//  - a UTC stamp: milliseconds since the Unix epoch;
//  - a local stamp: the local wall-clock reading written as if it were UTC, so local midnights are
//    exact multiples of 86,400,000 ms and a daylight-saving change makes the local stamp jump.

#include <cstdint>
#include <optional>

namespace engine {

struct LocalDate {
    int year = 1970;
    int month = 1;    // 1..12
    int day = 1;      // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int weekday = 4;  // 0 Sunday .. 6 Saturday (1970-01-01 was a Thursday)
    int yearDay = 0;  // 0..365
};

class WallClock final {
public:
    static constexpr std::int64_t kMsPerDay = 86'400'000;

    std::int64_t UtcNowMs() const;
    std::int64_t LocalNowMs() const { return LocalStampOfUtc(UtcNowMs()); }
    LocalDate LocalNow() const { return DateOfLocalStamp(LocalNowMs()); }
    // Local stamp of today's local midnight.
    std::int64_t LocalMidnightMs() const { return FloorToDay(LocalNowMs()); }

    // Injection: a fixed instant (UTC stamp) that stays until advanced or released.
    void SetFixedUtcMs(std::int64_t utcMs) { fixedUtcMs = utcMs; }
    void AdvanceMs(std::int64_t ms);
    void UseSystemClock() { fixedUtcMs.reset(); }
    bool IsFixed() const { return fixedUtcMs.has_value(); }

    // Conversions in the process time zone (TZ).
    static std::int64_t LocalStampOfUtc(std::int64_t utcMs);
    // The UTC instant of a local reading; for a reading that does not exist (skipped by a
    // daylight-saving change) or exists twice, mktime's choice is taken.
    static std::int64_t UtcOfLocalStamp(std::int64_t localMs);
    // Pure calendar arithmetic on a local stamp (no time zone involved).
    static LocalDate DateOfLocalStamp(std::int64_t localMs);
    static std::int64_t LocalStampOfDate(int year, int month, int day, int hour = 0, int minute = 0,
                                         int second = 0, int millisecond = 0);
    static std::int64_t FloorToDay(std::int64_t localMs);

private:
    std::optional<std::int64_t> fixedUtcMs;
};

}  // namespace engine
