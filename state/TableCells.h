#pragma once
// Parsers of the table cells that hold several values in one text, and the value types they give.
// Every parser refuses anything but the exact form (no blanks, no empty items, 32-bit integers),
// so that a malformed cell is noticed at load time rather than read as something else later.

#include <optional>
#include <string_view>
#include <vector>

namespace qv {

// A half-open integer range: lo <= r < hi.
struct IntRange final {
    int lo = 0;
    int hi = 0;

    bool Contains(int value) const { return lo <= value && value < hi; }
    bool Empty() const { return hi <= lo; }
    bool operator==(const IntRange&) const = default;
};

// A range of decimal numbers, lo <= hi (degrees on the prize wheel).
struct FloatRange final {
    float lo = 0.0f;
    float hi = 0.0f;
    bool operator==(const FloatRange&) const = default;
};

// An item id with a count (a day of the seven-day reward).
struct ItemCount final {
    int id = 0;
    int count = 0;
    bool operator==(const ItemCount&) const = default;
};

// A hero or board skill code with its value.
struct SkillValue final {
    int code = 0;
    int value = 0;
    bool operator==(const SkillValue&) const = default;
};

namespace table_cells {

std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
// "a,b,c": integers separated by commas; "" is an empty list.
std::optional<std::vector<int>> ParseIntList(std::string_view text);
// "lo,hi" with lo < hi.
std::optional<IntRange> ParseRange(std::string_view text);
// "lo,hi" of decimals with lo <= hi.
std::optional<FloatRange> ParseFloatRange(std::string_view text);
// "lo,hi;lo,hi": at least one tier, each a range with lo < hi.
std::optional<std::vector<IntRange>> ParseTiers(std::string_view text);
// Parallel id and count lists of equal, non-zero length.
std::optional<std::vector<ItemCount>> ParseItemCounts(std::string_view ids, std::string_view counts);
// Parallel skill codes and values; "" or "NaN" in `codes` means none (the values are then ignored).
std::optional<std::vector<SkillValue>> ParseSkills(std::string_view codes, std::string_view values);

}  // namespace table_cells

}  // namespace qv
