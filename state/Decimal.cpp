/*
 * Does decimal arithmetic on a string of digits plus a scale, so no step goes through a float. The
 * constructor, Parse, DividedByThousand and RoundedHalfEven each set the raw fields and then call
 * Normalise, which brings them to one form per value. The text methods rely on that form and do no
 * checks of their own.
 */
#include "state/Decimal.h"

#include <algorithm>

namespace qv {

Decimal::Decimal(std::int64_t value) {
    negative = value < 0;
    // The magnitude as unsigned, so the smallest int64 has one too.
    std::uint64_t magnitude = negative ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
    digits = std::to_string(magnitude);
    Normalise();
}

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    Decimal result;
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    const auto point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    const auto allDigits = [](std::string_view s) {
        return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // Digits are required before the point, and after it when there is one, so "", "-", ".5" and
    // "5." are all refused.
    if (whole.empty() || !allDigits(whole) || !allDigits(fraction) || (point != std::string_view::npos && fraction.empty())) {
        return std::nullopt;
    }
    // "12.345" becomes the digits "12345" with scale 3.
    result.digits = std::string(whole) + std::string(fraction);
    result.scale = static_cast<int>(fraction.size());
    result.negative = negative;
    result.Normalise();
    return result;
}

// The order of the steps matters: trailing zeros go while scale still counts them, and padding
// comes after the leading zeros are gone. "0.50" starts as "050" with scale 2, turns into "05"
// with scale 1 and ends as "5" with scale 1.
void Decimal::Normalise() {
    // No trailing zeros after the point.
    while (scale > 0 && !digits.empty() && digits.back() == '0') {
        digits.pop_back();
        --scale;
    }
    // No leading zeros before the point (the whole part may be empty: "5" with scale 1 is 0.5).
    while (digits.size() > static_cast<std::size_t>(scale) && !digits.empty() && digits.front() == '0') {
        digits.erase(0, 1);
    }
    // Every fraction digit present, so that the point never falls before the first digit.
    if (digits.size() < static_cast<std::size_t>(scale)) {
        // The digit "5" with scale 3 becomes "005", which is 0.005.
        digits.insert(0, static_cast<std::size_t>(scale) - digits.size(), '0');
    }
    // Zero has a single form, without scale or sign, and IsZero depends on it. "-0.00" ends up
    // here too.
    if (digits.empty() || digits.find_first_not_of('0') == std::string::npos) {
        digits = "0";
        scale = 0;
        negative = false;
    }
}

std::string Decimal::WholeDigits() const {
    // Cannot wrap below zero, because Normalise leaves at least scale digits.
    const std::size_t wholeCount = digits.size() - static_cast<std::size_t>(scale);
    if (wholeCount == 0) return "0";
    return digits.substr(0, wholeCount);
}

std::string Decimal::FractionDigits() const {
    return digits.substr(digits.size() - static_cast<std::size_t>(scale));
}

Decimal Decimal::DividedByThousand() const {
    Decimal result = *this;
    // 1150 keeps its digits and gets scale 3, then Normalise drops the last zero: "115" with scale
    // 2, which is 1.15.
    result.scale += 3;
    result.Normalise();
    return result;
}

Decimal Decimal::RoundedHalfEven(int places) const {
    places = std::max(places, 0);
    // Nothing to drop, so the value is returned as it is and never padded with zeros.
    if (scale <= places) return *this;
    const std::size_t cut = static_cast<std::size_t>(scale - places);
    std::string kept = digits.substr(0, digits.size() - cut);
    const std::string dropped = digits.substr(digits.size() - cut);
    // Without a whole part every digit may be cut, as for 0.5 to 0 places. The "0" gives the
    // parity test and the carry a digit to work on.
    if (kept.empty()) kept = "0";
    const char first = dropped.front();
    const bool restNonZero = dropped.find_first_not_of('0', 1) != std::string::npos;
    const bool lastKeptOdd = ((kept.back() - '0') % 2) == 1;
    // An exact half goes up only when the last kept digit is odd: to two places 1.125 stays 1.12,
    // while 1.135 becomes 1.14. Any non-zero digit after the 5 makes it more than a half.
    const bool roundUp = first > '5' || (first == '5' && (restNonZero || lastKeptOdd));
    if (roundUp) {
        std::size_t i = kept.size();
        while (i > 0) {
            --i;
            if (kept[i] == '9') {
                kept[i] = '0';
            } else {
                ++kept[i];
                break;
            }
            // Reached at index 0 only when the first digit was a 9 as well, so the number grows by
            // one digit: 9.996 to two places goes from "999" to "1000", which is 10.
            if (i == 0) kept.insert(kept.begin(), '1');
        }
    }
    Decimal result;
    result.digits = kept;
    result.scale = places;
    result.negative = negative;
    // Drops zeros left by the carry, and clears the sign when a value such as -0.4 rounds to 0.
    result.Normalise();
    return result;
}

std::string Decimal::ToString() const {
    std::string out = negative ? "-" : "";
    out += WholeDigits();
    if (scale > 0) out += "." + FractionDigits();
    return out;
}

}  // namespace qv
