/*
 * Checks that the ids and text keys in the loaded tables lead to a row or fall in a known id
 * range. CheckReferences goes through the tables one after another and hands each cell to a Walk,
 * whose methods look it up in the same database or test its range, and add a line of text when
 * that fails. A failed check does not end the pass, so one call reports the problems of every
 * table it visits, in visiting order. An empty result means that each check passed.
 */
#include "state/GameDatabase.h"

#include "state/ItemIds.h"

#include <string>

namespace qv {

namespace {

// unlockId of a cloth that is not sold: the season prize and the prize-wheel cloth.
constexpr int kSeasonPrize = -1;
constexpr int kWheelPrize = -2;

// Collects the problems of one pass. It only reads the database, which it borrows and which
// therefore has to outlive it.
class Walk final {
public:
    explicit Walk(const GameDatabase& db) : db(db) {}

    // The where text names the row that holds the reference, not the row it should lead to, so a
    // message points at the cell to edit.
    void Icon(const std::string& where, int id) {
        if (!db.FindIcon(id)) problems.push_back(where + ": icon " + std::to_string(id) + " has no row");
    }
    void Item(const std::string& where, int id) {
        if (!db.IsKnownItem(id)) problems.push_back(where + ": item " + std::to_string(id) + " is unknown");
    }
    // Missions and the seven-day reward grant only the five currencies.
    void Currency(const std::string& where, int id) {
        if (!ItemIds::IsCurrency(id)) problems.push_back(where + ": " + std::to_string(id) + " is not a currency");
    }
    // A chest box yields counted things: currencies and bag items.
    void Counted(const std::string& where, int id) {
        if (!ItemIds::IsCurrency(id) && !ItemIds::IsBagItem(id)) problems.push_back(where + ": " + std::to_string(id) + " is not counted");
    }
    void Cloth(const std::string& where, int id) {
        if (!db.FindHeroCloth(id)) problems.push_back(where + ": cloth " + std::to_string(id) + " has no row");
    }
    // Compares with the language rows one by one and stops at the first exact match, so upper and
    // lower case count.
    void Text(const std::string& where, const std::string& languageId) {
        for (const LanguageData& row : db.language.LanguageInfo) {
            if (row.LanguageID == languageId) return;
        }
        problems.push_back(where + ": keyed text \"" + languageId + "\" has no row");
    }
    void Fail(const std::string& what) { problems.push_back(what); }

    std::vector<std::string> problems;

private:
    const GameDatabase& db;
};

// For example, table "bag" and id 20006 give "bag id 20006", the start of that row's messages.
std::string Where(const char* table, int id) { return std::string(table) + " id " + std::to_string(id); }

}  // namespace

std::vector<std::string> GameDatabase::CheckReferences() const {
    Walk walk(*this);
    for (const NewMissionData& row : newMission.NewMissionInfo) {
        const std::string where = Where("newmission", row.id);
        walk.Currency(where, row.rewardId);
        walk.Icon(where, row.rewardIconId);
        if (row.collectId != 0) walk.Icon(where, row.collectId);
        walk.Text(where, row.desc);
    }
    for (const SevenDayData& row : sevenDay.SevenDayInfo) {
        for (const ItemCount& reward : row.rewards) {
            // The reward id is its own icon id too, so this one number has to pass both checks.
            walk.Currency(Where("sevenday", row.id), reward.id);
            walk.Icon(Where("sevenday", row.id), reward.id);
        }
    }
    for (const BagData& row : bag.BagInfo) {
        if (!ItemIds::IsBagItem(row.id)) walk.Fail(Where("bag", row.id) + ": not a bag item");
        walk.Icon(Where("bag", row.id), row.id);
    }
    for (const MilestoneData& row : milestone.MilestoneInfo) {
        const std::string where = Where("milestone", row.id);
        // An awardId of 0 marks a milestone without an ordinary award. The vip award has no such
        // marker and is looked up in each row.
        if (row.awardId != 0) {
            walk.Item(where, row.awardId);
            walk.Icon(where, row.awardIconId);
        }
        walk.Item(where, row.vipAwardId);
        walk.Icon(where, row.vipAwardIconId);
    }
    for (const ExchangeData& row : exchange.ExchangeInfo) {
        const std::string where = Where("exchange", row.id);
        walk.Icon(where, row.exchangeId);
        // The id ranges do not overlap, so each id takes one branch: 30005 needs a hero row, 60001
        // is refused, and 10001 goes to the item check.
        if (ItemIds::IsCloth(row.exchangeId)) {
            walk.Cloth(where, row.exchangeId);
        } else if (ItemIds::IsChestBox(row.exchangeId) || ItemIds::IsHeadOrFrame(row.exchangeId)) {
            walk.Fail(where + ": offers a chest box or frame, which the exchange cannot grant");
        } else {
            walk.Item(where, row.exchangeId);
        }
        walk.Text(where, row.name);
        walk.Text(where, row.desc);
    }
    for (const TurnTableData& row : turntable.TurnTableInfo) {
        const std::string where = Where("turntable", row.id);
        walk.Item(where, row.awardId);
        walk.Icon(where, row.awardIconId);
        // A cloth at priority 1 needs another row in its slot with a different priority. If slot 3
        // holds cloth 30002 at priority 1 and coins 10001 at priority 2, the check passes; with
        // the cloth alone it fails.
        if (row.priority == 1 && ItemIds::IsCloth(row.awardId)) {
            bool hasAlternative = false;
            for (const TurnTableData& other : turntable.TurnTableInfo) {
                // The row cannot count as its own alternative, since its priority is 1.
                hasAlternative = hasAlternative || (other.slot == row.slot && other.priority != 1);
            }
            if (!hasAlternative) walk.Fail(where + ": cloth prize without a row for when it is owned");
        }
    }
    for (const ChestBoxData& row : chestbox.ChestBoxInfo) {
        walk.Counted(Where("chestbox", row.id), row.awardId);
        walk.Icon(Where("chestbox", row.id), row.awardIconId);
    }
    for (const HeroData& row : hero.HeroInfo) {
        const std::string where = Where("hero", row.id);
        if (row.unlockCondition != 0) walk.Cloth(where, row.unlockCondition);
        // From 0 upward the id is an item that needs an icon as well. Below 0 only the two markers
        // pass, so -3 is reported.
        if (row.unlockId >= 0) {
            walk.Item(where, row.unlockId);
            walk.Icon(where, row.unlockId);
        } else if (row.unlockId != kSeasonPrize && row.unlockId != kWheelPrize) {
            walk.Fail(where + ": unlockId " + std::to_string(row.unlockId) + " is neither -1 nor -2");
        }
        walk.Icon(where, row.smallIcon);
        walk.Icon(where, row.bigIcon);
        walk.Icon(where, row.clothIcon);
        walk.Text(where, row.unlockDesc);
        walk.Text(where, row.heroName);
    }
    for (const SkisData& row : skis.SkisInfo) {
        walk.Text("skis " + row.skisId, row.skisName);
        // The icon is tied to the row by name, not by id: skisId "2" needs an icon named "skis2".
        if (!FindIconByName("skis" + row.skisId)) walk.Fail("skis " + row.skisId + ": no icon named skis" + row.skisId);
    }
    for (const HighScoreRewardData& row : highscorereward.HighScoreRewardInfo) {
        walk.Item(Where("highscorereward", row.id), row.awardId);
        walk.Icon(Where("highscorereward", row.id), row.awardIconId);
    }
    for (const IconData& row : allIcon.IconInfo) walk.Text(Where("icons", row.id), row.name);
    for (const HeadFrameData& row : headframe.HeadFrameInfo) {
        const std::string where = Where("headframes", row.id);
        // The name cell has two meanings. For type 1 it has to parse as a cloth id that has a hero
        // row, such as "30001"; for any other type it is looked up as a text id.
        if (row.type == 1) {
            const std::optional<int> cloth = table_cells::ParseInt(row.name);
            if (!cloth) {
                walk.Fail(where + ": head icon name \"" + row.name + "\" is not a cloth id");
            } else {
                walk.Cloth(where, *cloth);
            }
        } else {
            walk.Text(where, row.name);
        }
        walk.Text(where, row.desc);
    }
    return walk.problems;
}

}  // namespace qv
