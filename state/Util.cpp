/*
 * Turns clock readings into time stamps and back, and formats times, numbers and ciphered text.
 * Stamps and local readings differ by StartTimeLocalMs, which is subtracted on the way to a stamp
 * and added on the way back. The clock and the random source come from GameHost, so the functions
 * using them need it ready.
 */
#include "state/Util.h"

#include "state/GameHost.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

namespace qv {
namespace {

constexpr std::int64_t kMsPerHour = 3'600'000;
constexpr std::string_view kKmbtp = "KMBTP";
constexpr std::string_view kFormatMap = "abcdefghijklmnopqrstuvwxyz";

std::string TwoDigits(std::int64_t value) {
    if (value <= 0) return "00";
    if (value < 10) return "0" + std::to_string(value);
    return std::to_string(value);
}

std::string SuffixOf(int divisions) {
    // `divisions` must be at least 1: 1 gives K and 5 gives P. From 6 on two letters count in base
    // 26, so 6 gives "aa", 7 "ab" and 32 "ba".
    if (divisions <= static_cast<int>(kKmbtp.size())) return std::string(1, kKmbtp[static_cast<std::size_t>(divisions - 1)]);
    const int n = divisions - 6;
    // Past "zz" (10^2043) the letters stop at "z"; no caller comes near it.
    const std::size_t first = static_cast<std::size_t>(std::min(n / 26, 25));
    return std::string{kFormatMap[first], kFormatMap[static_cast<std::size_t>(n % 26)]};
}

// a + b, held at the ends of the range instead of wrapping round.
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // A sum can only overflow when both operands have the same sign, so the sign of b tells which
    // end was passed.
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

}  // namespace

// Read on each call rather than once: the zone is the process's, and tests change it.
std::int64_t Util::StartTimeLocalMs() { return engine::WallClock::LocalStampOfUtc(0); }

std::int64_t Util::GetCurrentTimeStamp() { return GameHost::Clock().LocalNowMs() - StartTimeLocalMs(); }

std::int64_t Util::ConvertToTimeStamp(const engine::LocalDate& dt) {
    return engine::WallClock::LocalStampOfDate(dt.year, dt.month, dt.day, dt.hour, dt.minute, dt.second,
                                               dt.millisecond) -
           StartTimeLocalMs();
}

engine::LocalDate Util::UnixTimeStamp(std::int64_t stamp) {
    return engine::WallClock::DateOfLocalStamp(SaturatingAdd(stamp, StartTimeLocalMs()));
}

std::string Util::ConvertTimeStampToString(std::int64_t stamp) {
    constexpr std::int64_t kLimit = std::numeric_limits<std::int64_t>::max() / 1000;
    // Clamping before the multiplication keeps the step from seconds to milliseconds inside 64
    // bits.
    const std::int64_t ms = std::clamp(stamp, -kLimit, kLimit) * 1000;
    const engine::LocalDate d = UnixTimeStamp(ms);
    char text[40];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d:%02d", d.year, d.month, d.day, d.hour, d.minute,
                  d.second);
    return text;
}

std::int64_t Util::GetDayZeroTime(int day) {
    return GameHost::Clock().LocalMidnightMs() - static_cast<std::int64_t>(day) * engine::WallClock::kMsPerDay -
           StartTimeLocalMs();
}

engine::LocalDate Util::TimeStamp2ZeroTime(std::int64_t stamp) {
    // The floor is taken on the local reading, not on the stamp. With a 1970 offset of +8 hours,
    // stamp 0 reads 08:00, and only after the shift does it floor to local midnight.
    return engine::WallClock::DateOfLocalStamp(engine::WallClock::FloorToDay(SaturatingAdd(stamp, StartTimeLocalMs())));
}

std::int64_t Util::GetTimePoint(int hour) { return GetDayZeroTime(0) + hour * kMsPerHour; }

std::int64_t Util::GetThisWeekMonday() {
    const int weekday = GameHost::Clock().LocalNow().weekday;  // 0 Sunday .. 6 Saturday
    // Days back to Monday: Wednesday (3) gives 2, Monday 0. Sunday is 0 and would give -1, which
    // is tomorrow, hence its own case.
    return GetDayZeroTime(weekday == 0 ? 6 : weekday - 1);
}

std::string Util::SecondToHour(float time) {
    if (!std::isfinite(time) || time <= 0.0f) return "00:00:00";
    // nearbyint rounds halves to even in the default rounding mode.
    const std::int64_t s = static_cast<std::int64_t>(std::nearbyint(std::min<double>(time, 9.0e15)));
    // Times that round down to nothing, such as 0.4, end here. 3661.5 rounds to 3662 and goes on
    // to give "01:01:02".
    if (s <= 0) return "00:00:00";
    const std::int64_t hours = s / 3600;
    const std::int64_t minutes = (s / 60) % 60;
    const std::int64_t seconds = s % 60;
    return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

std::string Util::ValueFormatComma(std::string_view value) {
    std::string out;
    out.reserve(value.size() + value.size() / 3);
    for (std::size_t i = 0; i < value.size(); ++i) {
        // Tests how many characters are left, this one included. In "1234567" six are left at i =
        // 1, so a comma goes in; i > 0 prevents a leading one in "123456".
        if (i > 0 && (value.size() - i) % 3 == 0) out += ',';
        out += value[i];
    }
    return out;
}

std::string Util::ValueFormatting(const Decimal& value, int fix) {
    if (value.IsZero()) return "0";
    // Negative values leave here whatever their size, so they are never shortened or given a
    // suffix.
    if (value.IsNegative() || value.WholeDigits().size() < 4) return value.RoundedHalfEven(fix).ToString();
    Decimal quotient = value;
    int divisions = 0;
    while (quotient.WholeDigits().size() >= 4) {
        quotient = quotient.DividedByThousand();
        ++divisions;
    }
    const std::string whole = quotient.WholeDigits();
    const std::string fraction = quotient.FractionDigits();
    // 1234567 is divided twice to 1.234567, so "23" is kept and the result is "1.23M"; 12345 gives
    // "12.3K".
    const std::string used = fraction.substr(0, whole.size() == 1 ? 2 : 1);
    const bool allZero = used.find_first_not_of('0') == std::string::npos;
    // A fraction that is all zeros after the cut is dropped: 1000 gives "1K", and 12050 gives
    // "12K".
    if (used.empty() || allZero) return whole + SuffixOf(divisions);
    return whole + "." + used + SuffixOf(divisions);
}

std::vector<std::string>& Util::ListRandom(std::vector<std::string>& myList) {
    const int count = static_cast<int>(myList.size());
    // Returns before the random source is touched, so a short list uses up no draw.
    if (count < 2) return myList;
    engine::Random& random = GameHost::Random();
    for (int i = 0; i < count; ++i) {
        const int j = random.Range(0, count);
        if (j != i) std::swap(myList[static_cast<std::size_t>(i)], myList[static_cast<std::size_t>(j)]);
    }
    return myList;
}

std::string Util::EncryptDES(std::string_view encryptString, std::string_view encryptKey) {
    return engine::DesCipher::EncryptText(encryptString, encryptKey);
}

std::string Util::DecryptDES(std::string_view decryptString, std::string_view decryptKey) {
    return engine::DesCipher::DecryptText(decryptString, decryptKey);
}

// Fails at either of two steps: text that is not Base64, or bytes the cipher cannot decipher with
// this key. An empty string can therefore be a real result.
std::optional<std::string> Util::TryDecryptDES(std::string_view decryptString, std::string_view decryptKey) {
    const auto bytes = engine::DesCipher::Base64Decode(decryptString);
    if (!bytes) return std::nullopt;
    const std::span<const std::uint8_t> key(reinterpret_cast<const std::uint8_t*>(decryptKey.data()), decryptKey.size());
    const auto plain = engine::DesCipher::DecryptCbc(key, Keys, *bytes);
    if (!plain) return std::nullopt;
    return std::string(plain->begin(), plain->end());
}

}  // namespace qv
