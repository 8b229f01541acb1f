#pragma once
// An exact decimal number for the short number form: a run of decimal digits, a count of those
// digits that lie after the decimal point, and a sign. Dividing by 1000 moves the point, so
// 2,500,000,000 / 1000^3 is exactly 2.5 and 1150 / 1000 exactly 1.15, with none of the
// rounding a binary float would bring in.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

class Decimal final {
public:
    Decimal() = default;
    Decimal(std::int64_t value);  // NOLINT: whole numbers convert as they are
    // Plain decimal text: an optional "-", digits, optionally "." and more digits ("-12.345").
    // nullopt for anything else.
    static std::optional<Decimal> Parse(std::string_view text);

    bool IsZero() const { return digits == "0"; }
    bool IsNegative() const { return negative; }
    // The digits before the point ("0" when there are none) and after it (without trailing zeros).
    std::string WholeDigits() const;
    std::string FractionDigits() const;

    Decimal DividedByThousand() const;
    // Rounded to `places` digits after the point, a half going to the even neighbour.
    Decimal RoundedHalfEven(int places) const;
    // "-12.345", "0", "1000": no exponent, no grouping, no trailing fraction zeros.
    std::string ToString() const;

private:
    void Normalise();

    std::string digits = "0";  // no leading zeros unless the number is 0
    int scale = 0;             // how many of `digits` follow the point
    bool negative = false;     // never set for 0
};

}  // namespace qv
