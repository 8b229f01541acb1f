/*
 * Turns the text of multi-value table cells into typed lists and ranges, or nullopt when any part
 * is malformed. Split cuts the text, ParseInt and ParseFloat read single pieces, and the list,
 * range and tier parsers are built on these. One bad piece refuses the whole cell, so a caller
 * never gets a partial result.
 */
#include "state/TableCells.h"

#include <charconv>
#include <cmath>
#include <string>

namespace qv {

namespace table_cells {
namespace {

// Keeps empty pieces: "1,,2" gives three and "" gives one, so the number parsers can refuse them.
// The pieces are views into text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        pieces.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) {
    if (text.empty()) return std::nullopt;
    int value = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // The whole piece must be consumed: "5 " stops before the blank and is refused, as is a number
    // too large for int.
    if (error != std::errc() || end != last) return std::nullopt;
    return value;
}

std::optional<float> ParseFloat(std::string_view text) {
    if (text.empty()) return std::nullopt;
    float value = 0.0f;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // from_chars also accepts "inf" and "nan", which isfinite turns away.
    if (error != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<std::vector<int>> ParseIntList(std::string_view text) {
    std::vector<int> values;
    // Returned before Split, whose single empty piece would make ParseInt refuse the cell.
    if (text.empty()) return values;
    for (const std::string_view piece : Split(text, ',')) {
        const auto value = ParseInt(piece);
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

std::optional<IntRange> ParseRange(std::string_view text) {
    const auto pieces = Split(text, ',');
    if (pieces.size() != 2) return std::nullopt;
    const auto lo = ParseInt(pieces[0]);
    const auto hi = ParseInt(pieces[1]);
    // Equal bounds are refused because a half-open range such as "3,3" would hold no number.
    if (!lo || !hi || *lo >= *hi) return std::nullopt;
    return IntRange{*lo, *hi};
}

std::optional<FloatRange> ParseFloatRange(std::string_view text) {
    const auto pieces = Split(text, ',');
    if (pieces.size() != 2) return std::nullopt;
    const auto lo = ParseFloat(pieces[0]);
    const auto hi = ParseFloat(pieces[1]);
    // Equal bounds pass here, unlike in ParseRange.
    if (!lo || !hi || *lo > *hi) return std::nullopt;
    return FloatRange{*lo, *hi};
}

std::optional<std::vector<IntRange>> ParseTiers(std::string_view text) {
    std::vector<IntRange> tiers;
    // An empty text still yields one empty piece, which ParseRange refuses, so a returned list has
    // at least one tier.
    for (const std::string_view piece : Split(text, ';')) {
        const auto tier = ParseRange(piece);
        if (!tier) return std::nullopt;
        tiers.push_back(*tier);
    }
    return tiers;
}

std::optional<std::vector<ItemCount>> ParseItemCounts(std::string_view ids, std::string_view counts) {
    const auto idList = ParseIntList(ids);
    const auto countList = ParseIntList(counts);
    // Ids "4,7" with counts "1,20" pair up as {4, 1} and {7, 20}; a count list of another length
    // refuses both cells.
    if (!idList || !countList || idList->empty() || idList->size() != countList->size()) return std::nullopt;
    std::vector<ItemCount> items;
    for (std::size_t i = 0; i < idList->size(); ++i) items.push_back({(*idList)[i], (*countList)[i]});
    return items;
}

std::optional<std::vector<SkillValue>> ParseSkills(std::string_view codes, std::string_view values) {
    if (codes.empty() || codes == "NaN") return std::vector<SkillValue>{};
    const auto codeList = ParseIntList(codes);
    const auto valueList = ParseIntList(values);
    if (!codeList || !valueList || codeList->size() != valueList->size()) return std::nullopt;
    std::vector<SkillValue> skills;
    for (std::size_t i = 0; i < codeList->size(); ++i) skills.push_back({(*codeList)[i], (*valueList)[i]});
    return skills;
}

}  // namespace table_cells

}  // namespace qv
