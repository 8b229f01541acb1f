/*
 * Checks the distance run in a season, the player's saved copy of the milestone table, and the two
 * questions whether a mile or rank reward is waiting. The fixture puts a three-row table into a
 * GameDatabase object. The tests then set the season and the saved keys, call Modules, and read
 * the result from its static state or from the store.
 */
#include "state/Modules.h"

#include "state/GameDatabase.h"
#include "state/SaveLoadData.h"
#include "tests/support/game/GameSandbox.h"

#include "engine/json/Json.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

// States default to 0, which is unclaimed; 1 marks a claimed reward. An awardId of 0 means the row
// has no normal reward to claim.
MilestoneData Row(int id, int mileage, int awardId, int normalState = 0, int vipState = 0) {
    MilestoneData row;
    row.uniqueId = id;
    row.id = id;
    row.mileage = mileage;
    row.awardId = awardId;
    row.awardCount = 500;  // a detail of the table, never of the player's copy
    row.normalState = normalState;
    row.vipState = vipState;
    return row;
}

class MilestonesTest : public test::GameTest {
protected:
    void SetUp() override {
        database = &sandbox.World().CreateObject("GameDatabase").AddComponent<GameDatabase>();
        database->milestone.MilestoneInfo = {Row(1, 2000, 10001), Row(2, 5000, 0), Row(3, 10000, 10003)};
    }

    static void Put(std::string_view key, std::string_view value) { SaveLoadData::SaveData(key, value, true); }
    static std::string Saved(std::string_view key) { return SaveLoadData::LoadData(key, true); }

    // A saved copy of `season` whose rows are all claimed.
    static void SaveClaimedCopy(int season, std::size_t rows) {
        // The season is written to the first row only, which is where the tests read it back, so
        // `rows` must be at least 1. Mileage and award are fillers here.
        MilestoneDatabaseTable copy;
        for (std::size_t i = 0; i < rows; ++i) copy.MilestoneInfo.push_back(Row(static_cast<int>(i) + 1, 0, 1, 1, 1));
        copy.MilestoneInfo.front().season = season;
        Put("mileState", engine::json::ToJson(copy));
    }

    GameDatabase* database = nullptr;
};

TEST_F(MilestonesTest, TheSeasonDistanceRestartsWithTheFirstRunOfANewSeason) {
    Put("SeasonMilestone", "900");
    Put("mileDataVersion", "3");
    Modules::SeasonVersion = 4;
    EXPECT_EQ(Modules::GetSeasonMilestone(), 0);  // season 3's distance reads 0 in season 4
    EXPECT_EQ(Saved("SeasonMilestone"), "900");   // but is not erased

    // The first run of season 4 replaces the old distance instead of adding to it: 500 is saved,
    // not 900 + 500 = 1400. The version moves to 4 with it, so the next 200 adds up to 700.
    Modules::AddMilestone(500);
    EXPECT_EQ(Saved("SeasonMilestone"), "500");
    EXPECT_EQ(Saved("mileDataVersion"), "4");
    Modules::AddMilestone(200);
    EXPECT_EQ(Modules::GetSeasonMilestone(), 700);

    // The best distance is stored with a thousands separator, which has to be dropped before the
    // number is read.
    Put("HighestMile", "12,000");
    EXPECT_EQ(Modules::GetAllSeasonMilestone(), 12000);
}

TEST_F(MilestonesTest, TheCopyStaysWithinItsSeasonAndIsRebuiltForANewSeasonOrAChangedTable) {
    struct Case {
        const char* what;
        int savedSeason;
        std::size_t savedRows;
        int seasonNow;
        bool kept;
    };
    // A copy is rebuilt when its season is older than the current one or its row count differs
    // from the table's three. A copy from a later season stays, so a season number that reads
    // lower for a while costs the player no claims.
    const Case cases[] = {
        {"same season, same rows", 4, 3, 4, true},
        {"a later copy", 5, 3, 4, true},
        {"a new season", 4, 3, 5, false},
        {"the table grew", 4, 2, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case overwrites the saved copy before loading, so the rows left in mileState by the
        // case before do not matter.
        SaveClaimedCopy(c.savedSeason, c.savedRows);
        Modules::SeasonVersion = c.seasonNow;

        Modules::LoadMileData();

        const std::vector<MilestoneData>& rows = Modules::mileState.MilestoneInfo;
        ASSERT_EQ(rows.size(), c.kept ? c.savedRows : 3u);
        if (c.kept) {
            EXPECT_EQ(rows.front().season, c.savedSeason);
            EXPECT_EQ(rows.front().normalState, 1);
            continue;
        }
        EXPECT_EQ(rows.front().season, c.seasonNow);
        for (const MilestoneData& row : rows) {
            EXPECT_EQ(row.normalState, 0);  // the old claims are forgotten
            EXPECT_EQ(row.vipState, 0);
            EXPECT_EQ(row.awardCount, 0);   // the copy carries state only
        }
        // The mileage is carried into the copy, unlike the award count.
        EXPECT_EQ(rows[2].mileage, 10000);
        EXPECT_EQ(Saved("mileState"), engine::json::ToJson(Modules::mileState));  // saved at once
    }
}

TEST_F(MilestonesTest, ADamagedCopyIsReplacedByAFreshOne) {
    // The JSON breaks off inside the array, so it cannot be parsed; loading must fall back to the
    // table's three rows, stamped with the current season.
    Put("mileState", "{\"MilestoneInfo\":[");
    Modules::SeasonVersion = 2;
    Modules::LoadMileData();
    ASSERT_EQ(Modules::mileState.MilestoneInfo.size(), 3u);
    EXPECT_EQ(Modules::mileState.MilestoneInfo.front().season, 2);
}

TEST_F(MilestonesTest, AMileRewardWaitsAtTheFirstReachedRowWithSomethingUnclaimed) {
    // With 6000 run, the rows at 2000 and 5000 are reached and the one at 10000 is not.
    Put("SeasonMilestone", "6000");
    Put("mileDataVersion", "1");
    Modules::SeasonVersion = 1;
    struct Case {
        const char* what;
        std::vector<MilestoneData> rows;
        bool vip;
        bool waiting;
    };
    // An open normal reward counts for everyone, an open premium one only with the pass. Row 2 has
    // awardId 0, so its normalState of 0 leaves nothing waiting.
    const Case cases[] = {
        {"all reached rows claimed", {Row(1, 2000, 10001, 1, 1), Row(2, 5000, 0, 0, 1), Row(3, 10000, 10003)}, true, false},
        {"a premium reward left", {Row(1, 2000, 10001, 1, 1), Row(2, 5000, 0, 0, 0), Row(3, 10000, 10003)}, true, true},
        {"premium left but no pass", {Row(1, 2000, 10001, 1, 0), Row(2, 5000, 0, 0, 0)}, false, false},
        {"a normal reward left", {Row(1, 2000, 10001, 0, 1), Row(2, 5000, 0, 0, 1)}, false, true},
        {"only an unreached row open", {Row(1, 2000, 10001, 1, 1), Row(3, 10000, 10003)}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Modules::mileState.MilestoneInfo = c.rows;
        Modules::beVIP = c.vip;
        EXPECT_EQ(Modules::CheckMileReward(), c.waiting);
    }
}

TEST_F(MilestonesTest, TheRankRewardWaitsOnlyInTheSeasonAfterARankedRun) {
    Modules::SeasonVersion = 7;
    EXPECT_FALSE(Modules::CheckBeGetRankReward());  // never finished a ranked run
    Put("GetRankRewardVersion", "6");
    // The saved version 6 makes the reward wait in season 7 alone, which is 6 + 1. The same season
    // is too early and season 8 too late.
    for (const auto& [season, waiting] : {std::pair{7, true}, std::pair{6, false}, std::pair{8, false}, std::pair{0, false}}) {
        Modules::SeasonVersion = season;
        EXPECT_EQ(Modules::CheckBeGetRankReward(), waiting) << "season " << season;
    }
}

}  // namespace
}  // namespace qv
