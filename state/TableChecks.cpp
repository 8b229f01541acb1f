/*
 * Walks one table per Check overload, row by row in file order, with a Reporter on the stack that
 * logs each problem and keeps the count the overload returns. The overloads for the wheel, chest,
 * high score, seven-day, hero and skis tables also write parsed cells back into the rows, with a
 * fallback where a cell fails, so they must run before those members are read. The others only
 * read their rows. Rules that span rows, such as ranges that tile or ids that run on, are tested
 * in file order or on values gathered during the walk.
 */
#include "state/TableChecks.h"

#include "state/TableCells.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <vector>

namespace qv {

namespace {

// A per-mille draw runs over 0..999, so the rows' ranges must tile [0, 1000).
constexpr int kPerMilleEnd = 1000;
// Chest tier bounds run over a draw in 0..99.
constexpr int kPercentEnd = 100;

// Holds `source` by reference, so the string must outlive the reporter; each Check passes its own
// parameter. Cell and Table each add one per call, so one row with two bad cells counts as two
// problems.
class Reporter final {
public:
    explicit Reporter(const std::string& source) : source(source) {}

    template <class Row>
    void Cell(std::size_t index, const Row& row, std::string_view field, std::string_view cell, std::string_view why) {
        // Rows are numbered from 1 in the log: index 0 prints as row 1.
        engine::log::Warn("{} row {} (id {}): {} \"{}\" {}", source, index + 1, row.id, field, cell, why);
        ++count;
    }
    void Table(std::string_view why) {
        engine::log::Warn("{}: {}", source, why);
        ++count;
    }
    std::size_t Count() const { return count; }

private:
    const std::string& source;
    std::size_t count = 0;
};

// Ranges taken in file order must start at 0, each where the previous one ended, and end at 1000.
template <class Rows>
void CheckPerMilleCover(const Rows& ranges, Reporter& report) {
    // The end of the last range accepted, which the next one must start at. "0,300" then
    // "300,1000" moves it 0, 300, 1000 and passes; "0,300" then "350,1000" is reported at 300.
    int expected = 0;
    for (const IntRange& range : ranges) {
        // Skipping leaves `expected` where it was, so the hole left by a bad cell is normally
        // reported a second time, as a gap or a short end.
        if (range.Empty()) continue;  // a bad cell, reported already
        if (range.lo != expected) {
            report.Table("per-mille ranges leave a gap or overlap at " + std::to_string(expected));
            // One break shifts the start of what follows, so only the first is reported.
            return;
        }
        expected = range.hi;
    }
    // With no usable range `expected` is still 0, so an empty list is reported here too.
    if (expected != kPerMilleEnd) report.Table("per-mille ranges end at " + std::to_string(expected) + ", not 1000");
}

// Each tier lies between two neighbouring bounds, so two tiers need three bounds, such as 0, 60,
// 100. The size test comes first because front() and back() need a non-empty list, and a size of
// tiers + 1 ensures that.
bool BoundsFitTiers(const std::vector<int>& bounds, std::size_t tiers) {
    if (bounds.size() != tiers + 1 || bounds.front() != 0 || bounds.back() != kPercentEnd) return false;
    // Looks for a neighbouring pair that does not rise. 0, 60, 60, 100 fails on 60, 60, which
    // would leave a tier no draw can hit.
    return std::adjacent_find(bounds.begin(), bounds.end(), [](int a, int b) { return a >= b; }) == bounds.end();
}

// Shared by the hero and skis tables. A row type needs `id`, the text cells `skills` and `count`,
// and a `skillValues` member that takes the parsed list.
template <class Row>
void ParseSkillCells(std::vector<Row>& rows, Reporter& report) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Row& row = rows[i];
        auto skills = table_cells::ParseSkills(row.skills, row.count);
        if (!skills) {
            report.Cell(i, row, "skills/count", row.skills + "/" + row.count, "do not parse as parallel lists; no skills");
            // Puts an empty list in the optional, so the dereference below is valid and replaces
            // whatever the row held.
            skills.emplace();
        }
        row.skillValues = std::move(*skills);
    }
}

}  // namespace

std::size_t TableChecks::Check(NewMissionDatabaseTable& table, const std::string& source) {
    Reporter report(source);
    // Levels are gathered per kind first, so rows of one kind may be scattered through the file
    // and stand in any order.
    std::map<int, std::vector<int>> levelsByKind;
    for (std::size_t i = 0; i < table.NewMissionInfo.size(); ++i) {
        const NewMissionData& row = table.NewMissionInfo[i];
        if (row.collectType != 1 && row.collectType != 2) {
            report.Cell(i, row, "collectType", std::to_string(row.collectType), "is neither 1 nor 2");
        }
        if (row.total <= 0) report.Cell(i, row, "total", std::to_string(row.total), "is not positive");
        levelsByKind[row.sameKindType].push_back(row.level);
    }
    for (auto& [kind, levels] : levelsByKind) {
        std::sort(levels.begin(), levels.end());
        for (std::size_t k = 0; k < levels.size(); ++k) {
            // After sorting, position k must hold k + 1. Levels 1, 2, 4 fail at k = 2, and so do
            // 1, 2, 2, so this finds duplicates as well as gaps; the break keeps it to one report
            // per kind.
            if (levels[k] != static_cast<int>(k) + 1) {
                report.Table("mission kind " + std::to_string(kind) + " does not run through levels 1, 2, 3... without a gap");
                break;
            }
        }
    }
    return report.Count();
}

std::size_t TableChecks::Check(SevenDayDatabaseTable& table, const std::string& source) {
    Reporter report(source);
    for (std::size_t i = 0; i < table.SevenDayInfo.size(); ++i) {
        SevenDayData& row = table.SevenDayInfo[i];
        auto rewards = table_cells::ParseItemCounts(row.rewardIconId, row.rewardCount);
        if (!rewards) {
            report.Cell(i, row, "rewardIconId/rewardCount", row.rewardIconId + "/" + row.rewardCount,
                        "do not parse as parallel lists; the day grants nothing");
            // An empty reward list stands in for the failed parse, so the move below never
            // dereferences an empty optional.
            rewards.emplace();
        }
        row.rewards = std::move(*rewards);
    }
    // A wrong number of days is only reported; no row is added or dropped.
    if (table.SevenDayInfo.size() != kSevenDayRows) {
        report.Table("holds " + std::to_string(table.SevenDayInfo.size()) + " days, not 7");
    }
    return report.Count();
}

std::size_t TableChecks::Check(LanguageDatabaseTable& table, const std::string& source) {
    Reporter report(source);
    for (std::size_t i = 0; i < table.LanguageInfo.size(); ++i) {
        const LanguageData& row = table.LanguageInfo[i];
        if (row.LanguageID.empty()) report.Cell(i, row, "LanguageID", row.LanguageID, "is empty");
    }
    return report.Count();
}

std::size_t TableChecks::Check(BagDatabaseTable& table, const std::string& source) {
    Reporter report(source);
    for (std::size_t i = 0; i < table.BagInfo.size(); ++i) {
        const BagData& row = table.BagInfo[i];
        if (row.count < 0) report.Cell(i, row, "count", std::to_string(row.count), "is negative");
    }
    return report.Count();
}

std::size_t TableChecks::Check(MilestoneDatabaseTable& table, const std::string& source) {
    Reporter report(source);
    int previous = 0;
    for (std::size_t i = 0; i < table.MilestoneInfo.size(); ++i) {
        const MilestoneData& row = table.MilestoneInfo[i];
        // The first row has nothing to be compared with, so any mileage passes there.
        if (i > 0 && row.mileage <= previous) {
            report.Cell(i, row, "mileage", std::to_string(row.mileage), "does not rise over the previous row");
        }
        if (row.vipAwardId == 0) report.Cell(i, row, "vipAwardId", "0", "names no premium award");
        // Updated even after a failed row, so each row is measured against its direct neighbour:
        // 100, 50, 60 reports only the 50.
        previous = row.mileage;
    }
    return report.Count();
}

std::size_t TableChecks::Check(ExchangeDatabaseTable& table, const std::string& source) {
    Reporter report(source);
    for (std::size_t i = 0; i < table.ExchangeInfo.size(); ++i) {
        const ExchangeData& row = table.ExchangeInfo[i];
        if (row.needCount <= 0) report.Cell(i, row, "needCount", std::to_string(row.needCount), "is not positive");
    }
    return report.Count();
}

std::size_t TableChecks::Check(TurnTableDatabaseTable& table, const std::string& source) {
    Reporter report(source);
    std::vector<IntRange> normalRows;
    for (std::size_t i = 0; i < table.TurnTableInfo.size(); ++i) {
        TurnTableData& row = table.TurnTableInfo[i];
        const auto range = table_cells::ParseRange(row.probability);
        if (!range) report.Cell(i, row, "probability", row.probability, "is not \"lo,hi\" with lo < hi; never drawn");
        row.probabilityRange = range.value_or(IntRange{});

        // Slot 3 covers 135 to 180 degrees. The sector is both the limit for the parsed angle and
        // its fallback.
        const FloatRange sector{static_cast<float>(row.slot) * kSlotDegrees, static_cast<float>(row.slot + 1) * kSlotDegrees};
        const auto angle = table_cells::ParseFloatRange(row.angleRange);
        if (!angle) {
            report.Cell(i, row, "angleRange", row.angleRange, "is not \"lo,hi\"; the slot's whole sector is used");
        } else if (angle->lo < sector.lo || angle->hi > sector.hi) {
            report.Cell(i, row, "angleRange", row.angleRange, "leaves the slot's sector; the whole sector is used");
        }
        // The parsed angle is kept only when it lies wholly inside the sector. Slot 0 with "40,50"
        // falls back to 0 to 45, since 50 passes the end.
        row.angle = angle && angle->lo >= sector.lo && angle->hi <= sector.hi ? *angle : sector;

        if (row.slot < 0 || row.slot >= kWheelSlots) report.Cell(i, row, "slot", std::to_string(row.slot), "is not 0 to 7");
        // Only priority 1 rows have to tile the draw. Rows of another priority stand in for a
        // normal one, so counting them as well would show up as overlaps.
        if (row.priority == 1) normalRows.push_back(row.probabilityRange);
    }
    CheckPerMilleCover(normalRows, report);
    return report.Count();
}

std::size_t TableChecks::Check(ChestBoxDatabaseTable& table, const std::string& source) {
    Reporter report(source);
    for (std::size_t i = 0; i < table.ChestBoxInfo.size(); ++i) {
        ChestBoxData& row = table.ChestBoxInfo[i];
        const auto tiers = table_cells::ParseTiers(row.awardCount);
        const auto bounds = table_cells::ParseIntList(row.probability);
        // The bounds can only be judged against a known number of tiers, so a row whose tiers fail
        // gets this one report and its bounds are not mentioned.
        if (!tiers) {
            report.Cell(i, row, "awardCount", row.awardCount, "is not \"lo,hi;lo,hi\" with lo < hi; never drawn");
        } else if (!bounds || bounds->empty() || !BoundsFitTiers(*bounds, tiers->size())) {
            report.Cell(i, row, "probability", row.probability,
                        "is not 0, rising bounds, 100, one more than the tiers; never drawn");
        }
        if (tiers && bounds && !bounds->empty() && BoundsFitTiers(*bounds, tiers->size())) {
            row.countTiers = *tiers;
            row.tierBounds = *bounds;
        } else {
            // The fallback keeps the rule of one bound more than tiers, with a single tier across
            // 0 to 100, so the two lists still match. The weight of 0 is what marks the row as not
            // to be drawn.
            row.countTiers = {IntRange{1, 2}};
            row.tierBounds = {0, kPercentEnd};
            row.weight = 0;
        }
        // Runs after the fallback, which has already set the weight to 0, so a row with bad tiers
        // and a weight of -5 is reported once, not twice.
        if (row.weight < 0) {
            report.Cell(i, row, "weight", std::to_string(row.weight), "is negative; never drawn");
            row.weight = 0;
        }
    }
    return report.Count();
}

std::size_t TableChecks::Check(GuideStepDatabaseTable& table, const std::string& source) {
    Reporter report(source);
    int expected = kTutorialFirstStep;
    for (const GuideStepData& row : table.GuideStepInfo) {
        // The first id out of step ends the check, since the ids after it would mostly fail for
        // the same reason.
        if (row.id != expected) {
            report.Table("tutorial steps do not run 1001 to 1011 in order");
            return report.Count();
        }
        ++expected;
    }
    // Catches a wrong length, which the loop lets through. A full table leaves `expected` at 1012;
    // one that stops at 1005 leaves 1006, an empty one 1001, and an extra row 1012 leaves 1013.
    if (expected != kTutorialLastStep + 1) report.Table("tutorial steps do not run 1001 to 1011 in order");
    return report.Count();
}

std::size_t TableChecks::Check(HeroDatabaseTable& table, const std::string& source) {
    Reporter report(source);
    ParseSkillCells(table.HeroInfo, report);
    return report.Count();
}

std::size_t TableChecks::Check(SkisDatabaseTable& table, const std::string& source) {
    Reporter report(source);
    ParseSkillCells(table.SkisInfo, report);
    return report.Count();
}

std::size_t TableChecks::Check(HighScoreRewardDatabaseTable& table, const std::string& source) {
    Reporter report(source);
    std::vector<IntRange> ranges;
    for (std::size_t i = 0; i < table.HighScoreRewardInfo.size(); ++i) {
        HighScoreRewardData& row = table.HighScoreRewardInfo[i];
        const auto range = table_cells::ParseRange(row.probability);
        if (!range) report.Cell(i, row, "probability", row.probability, "is not \"lo,hi\" with lo < hi; never drawn");
        row.probabilityRange = range.value_or(IntRange{});
        // Unlike the wheel, every row takes part in the tiling; a failed one goes in as an empty
        // range and is skipped there.
        ranges.push_back(row.probabilityRange);
    }
    CheckPerMilleCover(ranges, report);
    return report.Count();
}

std::size_t TableChecks::Check(IconDatabaseTable& table, const std::string& source) {
    Reporter report(source);
    for (std::size_t i = 0; i < table.IconInfo.size(); ++i) {
        const IconData& row = table.IconInfo[i];
        if (row.icon.empty()) report.Cell(i, row, "icon", row.icon, "names no sprite");
    }
    return report.Count();
}

std::size_t TableChecks::Check(HeadFrameDatabaseTable& table, const std::string& source) {
    Reporter report(source);
    for (std::size_t i = 0; i < table.HeadFrameInfo.size(); ++i) {
        const HeadFrameData& row = table.HeadFrameInfo[i];
        if (row.type != 1 && row.type != 2) report.Cell(i, row, "type", std::to_string(row.type), "is neither 1 nor 2");
        if (row.icon.empty()) report.Cell(i, row, "icon", row.icon, "names no sprite");
    }
    return report.Count();
}

}  // namespace qv
