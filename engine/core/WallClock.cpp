/*
 * Converts between UTC stamps, local stamps and calendar dates, and supplies the current instant
 * from a held value or the system clock. Only the two conversions between UTC and local stamps
 * consult the C library's time zone; the others are integer arithmetic on days since 1970.
 * Instants before 1970 are negative, so splitting a stamp rounds down throughout.
 */
#include "engine/core/WallClock.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {

// Plain division rounds toward zero, which would put -1 ms on day 0; here it gives day -1, the
// last of 1969. `b` must not be zero.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) {
        --q;
    }
    return q;
}

// Days since 1970-01-01 of a civil date (proleptic Gregorian), after Howard Hinnant's algorithm.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // The year is counted from March, so a leap day falls at its end; January and February belong
    // to the year before.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// Inverse of DaysFromCivil. Day 0 becomes 719468: era 4, year-of-era 369, day 306 from March, mp
// 10, hence 1 January, with the year raised from 1969 to 1970.
void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(y + (month <= 2));
}

}  // namespace

std::int64_t WallClock::UtcNowMs() const {
    if (fixedUtcMs) {
        return *fixedUtcMs;
    }
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void WallClock::AdvanceMs(std::int64_t ms) {
    // The first advance pins the clock at the present system time, so from then on it moves only
    // by request.
    if (!fixedUtcMs) {
        fixedUtcMs = UtcNowMs();
    }
    *fixedUtcMs += ms;
}

std::int64_t WallClock::LocalStampOfUtc(std::int64_t utcMs) {
    const std::time_t seconds = static_cast<std::time_t>(FloorDiv(utcMs, 1000));
    // Stays within 0..999 even before 1970: -1 ms splits into second -1 and 999 ms.
    const std::int64_t millis = utcMs - static_cast<std::int64_t>(seconds) * 1000;
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) {
        return utcMs;
    }
    return LocalStampOfDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                            local.tm_sec, static_cast<int>(millis));
}

std::int64_t WallClock::UtcOfLocalStamp(std::int64_t localMs) {
    const LocalDate date = DateOfLocalStamp(localMs);
    std::tm local{};
    local.tm_year = date.year - 1900;
    local.tm_mon = date.month - 1;
    local.tm_mday = date.day;
    local.tm_hour = date.hour;
    local.tm_min = date.minute;
    local.tm_sec = date.second;
    // Lets mktime work out whether daylight saving applies; 0 would declare standard time and
    // shift summer readings.
    local.tm_isdst = -1;
    const std::time_t seconds = mktime(&local);
    if (seconds == static_cast<std::time_t>(-1)) {
        return localMs;
    }
    return static_cast<std::int64_t>(seconds) * 1000 + date.millisecond;
}

LocalDate WallClock::DateOfLocalStamp(std::int64_t localMs) {
    LocalDate date;
    const std::int64_t days = FloorDiv(localMs, kMsPerDay);
    std::int64_t rest = localMs - days * kMsPerDay;
    CivilFromDays(days, date.year, date.month, date.day);
    date.hour = static_cast<int>(rest / 3'600'000);
    rest %= 3'600'000;
    date.minute = static_cast<int>(rest / 60'000);
    rest %= 60'000;
    date.second = static_cast<int>(rest / 1000);
    date.millisecond = static_cast<int>(rest % 1000);
    // Day 0 is a Thursday (4). The remainder can be negative: day -5 gives -1, which becomes 6,
    // Saturday.
    const std::int64_t weekday = (days + 4) % 7;
    date.weekday = static_cast<int>(weekday < 0 ? weekday + 7 : weekday);
    date.yearDay = static_cast<int>(days - DaysFromCivil(date.year, 1, 1));
    return date;
}

std::int64_t WallClock::LocalStampOfDate(int year, int month, int day, int hour, int minute, int second,
                                         int millisecond) {
    // The time parts are summed without range checks, so hour 24 yields the next midnight.
    // Widening before multiplying avoids int overflow.
    return DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * kMsPerDay +
           static_cast<std::int64_t>(hour) * 3'600'000 + static_cast<std::int64_t>(minute) * 60'000 +
           static_cast<std::int64_t>(second) * 1000 + millisecond;
}

std::int64_t WallClock::FloorToDay(std::int64_t localMs) { return FloorDiv(localMs, kMsPerDay) * kMsPerDay; }

}  // namespace engine
