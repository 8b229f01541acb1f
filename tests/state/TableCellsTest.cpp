// The multi-value cell parsers: exact forms accepted, everything else refused.

#include "state/TableCells.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace qv;

// A refused cell gives nullopt, not a partly read range, so a caller can tell a bad cell from a
// real one such as 0,250.
TEST(TableCells, RangesAcceptOnlyTwoIntegersWithLoBelowHi) {
    struct Case {
        const char* cell;
        std::optional<IntRange> expected;
    };
    // The bounds must differ, so 250,250 is refused like 300,250. A blank after the comma, a third
    // number and a value too large for an int are refused too.
    const std::vector<Case> cases = {
        {"0,250", IntRange{0, 250}},  {"-5,3", IntRange{-5, 3}},   {"250,250", std::nullopt},
        {"300,250", std::nullopt},    {"0;250", std::nullopt},    {"0,", std::nullopt},
        {",250", std::nullopt},       {"0,250,500", std::nullopt}, {"a,b", std::nullopt},
        {"0, 250", std::nullopt},     {"", std::nullopt},          {"0,99999999999", std::nullopt},
        {"1.5,3", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(table_cells::ParseRange(c.cell), c.expected) << c.cell;
    }
}

TEST(TableCells, TiersListsAndParallelCells) {
    // Neighbouring tiers may share a bound: 300 ends the first and starts the second.
    EXPECT_EQ(table_cells::ParseTiers("100,300;300,800"), (std::vector<IntRange>{{100, 300}, {300, 800}}));
    // The closing semicolon leaves an empty last tier, which refuses the whole cell.
    EXPECT_EQ(table_cells::ParseTiers("100,300;"), std::nullopt);
    EXPECT_EQ(table_cells::ParseTiers("100-300"), std::nullopt);
    // An empty cell is a valid empty list, but a gap between two commas is an error.
    EXPECT_EQ(table_cells::ParseIntList(""), std::vector<int>{});
    EXPECT_EQ(table_cells::ParseIntList("0,60,90,100"), (std::vector<int>{0, 60, 90, 100}));
    EXPECT_EQ(table_cells::ParseIntList("0,,100"), std::nullopt);

    // Ids and counts are paired by position, so the two cells must hold equally many numbers.
    EXPECT_EQ(table_cells::ParseItemCounts("10001,10002,10003", "500,2,1"),
              (std::vector<ItemCount>{{10001, 500}, {10002, 2}, {10003, 1}}));
    EXPECT_EQ(table_cells::ParseItemCounts("10001,10002", "500"), std::nullopt);
    // Unlike an integer list, an item cell may not be empty.
    EXPECT_EQ(table_cells::ParseItemCounts("", ""), std::nullopt);

    // NaN or nothing in the first cell means no skills, and the second cell is then not examined,
    // so even "junk" passes.
    EXPECT_EQ(table_cells::ParseSkills("NaN", ""), std::vector<SkillValue>{});
    EXPECT_EQ(table_cells::ParseSkills("", "junk"), std::vector<SkillValue>{});
    EXPECT_EQ(table_cells::ParseSkills("1,2", "1,3"), (std::vector<SkillValue>{{1, 1}, {2, 3}}));
    EXPECT_EQ(table_cells::ParseSkills("1,2", "3"), std::nullopt);

    EXPECT_EQ(table_cells::ParseFloatRange("5.25,40"), (FloatRange{5.25f, 40.0f}));
    EXPECT_EQ(table_cells::ParseFloatRange("40,5"), std::nullopt);
    // A nan has no order against 5, so it cannot be a lower bound.
    EXPECT_EQ(table_cells::ParseFloatRange("nan,5"), std::nullopt);
}

}  // namespace
