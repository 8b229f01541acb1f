// GameDatabase: the packaged tables, overrides, malformed cells and the finders.

#include "tests/state/GameDatabaseFixture.h"

#include "state/Modules.h"

#include "engine/core/Log.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace qv;

using qv::test::GameDatabaseFixture;
using qv::test::PackagedAssets;
using qv::test::ReadFile;

// Reads from the source tree's assets, not the fixture's temporary copy, so the expected values do
// not depend on what a test wrote there. A parse failure throws and fails the calling test.
nlohmann::json ReadAsset(const std::string& relative) {
    return nlohmann::json::parse(ReadFile(PackagedAssets() / relative));
}

// GoogleTest builds a new object for each TEST_F, so the GameDatabaseFixture base has made a fresh
// asset copy and an unloaded database before SetUp runs. Changes one test makes to the rows cannot
// reach the next.
class PackagedTables : public ::testing::Test, public GameDatabaseFixture {
protected:
    // The capture must exist before Init, or complaints logged while loading would be missed. The
    // lines are copied into initLog because the capture ends with this function.
    void SetUp() override {
        const engine::log::Capture capture;
        database->Init();
        initLog = capture.Lines();
    }
    // Searches the rows directly because FindLanguageById answers an unknown id with the id
    // itself, which would make a missing text look like a found one.
    bool HasText(const std::string& id) const {
        const auto& rows = database->language.LanguageInfo;
        return std::any_of(rows.begin(), rows.end(), [&](const LanguageData& r) { return r.LanguageID == id; });
    }
    std::vector<std::string> initLog;
};

TEST_F(PackagedTables, EveryTableLoadsWithoutAComplaint) {
    // GoogleTest evaluates the streamed message only when the check fails, so front() is not
    // called on an empty list.
    EXPECT_TRUE(initLog.empty()) << initLog.front();
    // The fixture creates the override folder but leaves it empty, so each source path has to
    // start with the copied assets folder.
    for (const std::string& source : database->LoadedSources()) {
        EXPECT_TRUE(source.starts_with(assets.string())) << source;
    }
    EXPECT_EQ(database->LoadedSources().size(), 14u);  // the twelve file tables and the two hand-set ones
    // Exact counts are held for some tables, while the others need only one row, so adding rows to
    // those does not break this test.
    EXPECT_EQ(database->bag.BagInfo.size(), 5u);
    EXPECT_FALSE(database->milestone.MilestoneInfo.empty());
    EXPECT_FALSE(database->newMission.NewMissionInfo.empty());
    EXPECT_EQ(database->sevenDay.SevenDayInfo.size(), 7u);
    EXPECT_FALSE(database->language.LanguageInfo.empty());
    EXPECT_FALSE(database->exchange.ExchangeInfo.empty());
    EXPECT_FALSE(database->turntable.TurnTableInfo.empty());
    EXPECT_FALSE(database->chestbox.ChestBoxInfo.empty());
    EXPECT_EQ(database->guidestep.GuideStepInfo.size(), 11u);
    EXPECT_FALSE(database->hero.HeroInfo.empty());
    EXPECT_EQ(database->skis.SkisInfo.size(), 7u);
    EXPECT_FALSE(database->highscorereward.HighScoreRewardInfo.empty());
    EXPECT_FALSE(database->allIcon.IconInfo.empty());
    EXPECT_FALSE(database->headframe.HeadFrameInfo.empty());
}

// One walk over every id that a table, the tuning, the scene lists or the code names.
TEST_F(PackagedTables, EveryNamedIdResolves) {
    // Comparing with an empty list, rather than asking empty(), makes a failure print the
    // unresolved references.
    EXPECT_EQ(database->CheckReferences(), std::vector<std::string>{});

    // Keyed texts the code asks for by id.
    for (const char* id :
         {"m_awardTime", "m_boxNotice", "m_boxTitle", "m_cancel", "m_changeName", "m_changeNameError", "m_claim",
          "m_coinNotEnough", "m_collect", "m_collectLetter", "m_continue", "m_currentScore", "m_day", "m_double",
          "m_drawNotice", "m_drawTitle", "m_epicBox", "m_exchange", "m_freeBox", "m_freeBoxNotice", "m_freeBoxTitle",
          "m_gameBox", "m_getNewHero", "m_getNewSkis", "m_highestScore", "m_itemNotEnough", "m_loginFail", "m_maxMile",
          "m_milestone", "m_missionComplete", "m_myFrame", "m_myHead", "m_noMoreMission", "m_noTodayMission", "m_quit",
          "m_quitContent", "m_remainDay", "m_season", "m_sign", "m_skill1", "m_skill2", "m_skill3", "m_tabContinue",
          "m_today", "m_tournamentReward", "m_unlockFirst"}) {
        EXPECT_TRUE(HasText(id)) << id;
    }

    // Every icon names a generated sprite.
    std::set<std::string> sprites;
    // The parsed document needs a name: the loop below walks a reference into it, and a temporary
    // could be destroyed before the first step.
    const nlohmann::json spriteFile = ReadAsset("sprites/sprites.json");
    for (const auto& sprite : spriteFile["sprites"]) sprites.insert(sprite["name"].get<std::string>());
    for (const IconData& row : database->allIcon.IconInfo) EXPECT_TRUE(sprites.contains(row.icon)) << row.icon;
    for (const HeadFrameData& row : database->headframe.HeadFrameInfo) EXPECT_TRUE(sprites.contains(row.icon)) << row.icon;
    // The placeholder is not a row of the icon table, so the loop over the rows does not cover it
    // and its sprite is checked here.
    EXPECT_TRUE(sprites.contains(database->FindIconOrPlaceholder(-7).icon));

    // Cloth roles: the seven base cloths first, in hero order; the free-try, season and wheel cloths.
    const auto& heroes = database->hero.HeroInfo;
    // A fatal check, because the loop below indexes rows 0 to 6 without looking at the size. Eight
    // means the seven base cloths and at least one more.
    ASSERT_GE(heroes.size(), 8u);
    for (int i = 0; i < 7; ++i) {
        // Position, id and hero type move together: row 2 must be cloth 30003 with hero type 3.
        // Inserting a row among the first seven breaks this.
        EXPECT_EQ(heroes[i].id, 30001 + i);
        EXPECT_EQ(heroes[i].heroLevel, 1);
        EXPECT_EQ(heroes[i].heroType, i + 1);
    }
    // The comparison works both ways: 30003 and 30005 must have canVideo 1, and a cloth with
    // another id must not.
    for (const HeroData& row : heroes) EXPECT_EQ(row.canVideo == 1, row.id == 30003 || row.id == 30005) << row.id;
    EXPECT_EQ(database->FindHeroClothOrNotForSale(30004).unlockId, -1);
    EXPECT_EQ(database->FindHeroClothOrNotForSale(30008).unlockId, -2);
    const auto& wheel = database->turntable.TurnTableInfo;
    // Cloth 30008, whose unlockId is -2 above, must be the award of at least one wheel row.
    EXPECT_TRUE(std::any_of(wheel.begin(), wheel.end(), [](const TurnTableData& r) { return r.awardId == 30008; }));
    EXPECT_TRUE(std::any_of(database->exchange.ExchangeInfo.begin(), database->exchange.ExchangeInfo.end(),
                            [](const ExchangeData& r) { return r.exchangeId == 30006; }));

    // Every cloth has its head icon; the default and rank-reward frames exist.
    for (const HeroData& row : heroes) {
        const auto& frames = database->headframe.HeadFrameInfo;
        // Frames of type 1 carry the cloth id as text in their name, so cloth 30001 needs a type 1
        // row named "30001". A new cloth therefore needs a new head icon row too.
        EXPECT_TRUE(std::any_of(frames.begin(), frames.end(), [&](const HeadFrameData& f) {
            return f.type == 1 && f.name == std::to_string(row.id);
        })) << row.id;
    }
    // Fatal, since the next line dereferences the result. The loop after it does the same for each
    // frame id.
    ASSERT_NE(database->FindHeadFrame(50001), nullptr);
    EXPECT_EQ(database->FindHeadFrame(50001)->name, "30001");
    for (int frame : {50008, 50015, 50016, 50017, 50018}) {
        ASSERT_NE(database->FindHeadFrame(frame), nullptr) << frame;
        EXPECT_EQ(database->FindHeadFrame(frame)->type, 2) << frame;
    }

    // Boards "001" to "007" with icons found by name.
    for (int n = 1; n <= 7; ++n) {
        // The fixed "00" prefix gives three characters only while n has one digit: 7 becomes "007"
        // and its icon "skis007". A tenth board would need different padding.
        const std::string code = "00" + std::to_string(n);
        EXPECT_NE(database->FindSkis(code), nullptr) << code;
        EXPECT_NE(database->FindIconByName("skis" + code), nullptr) << code;
    }

    // Collect-item missions index the scene's pickup list and show their pickup's icon.
    const std::size_t pickups = ReadAsset("scene/resources.json")["listMissions"].size();
    for (const NewMissionData& row : database->newMission.NewMissionInfo) {
        // Only rows of type 2 are tied to the pickup list; the id arithmetic below does not hold
        // for the others.
        if (row.type != 2) continue;
        EXPECT_EQ(row.sameKindType, 109) << row.id;
        // The id gives the list index: 2001 is pickup 0 and 2003 is pickup 2. The cast turns an id
        // below 2001 into a huge number, so it fails the bound instead of passing as a negative
        // index.
        EXPECT_LT(static_cast<std::size_t>(row.id - 2001), pickups) << row.id;
        // The same index gives the icon id, so mission 2003 must have collectId 43003. Reordering
        // the scene's list or renumbering missions has to keep all three in step.
        EXPECT_EQ(row.collectId, 43001 + (row.id - 2001)) << row.id;
    }
    // Each kind from 101 to 115 needs at least one row, including 109, the kind of the
    // collect-item missions above.
    for (int kind = 101; kind <= 115; ++kind) {
        const auto& rows = database->newMission.NewMissionInfo;
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const NewMissionData& r) { return r.sameKindType == kind; }))
            << kind;
    }

    // Chest boxes: a coin row, a key row and enough rows for the largest award count (max excluded).
    const nlohmann::json economy = ReadAsset("tuning/economy.json");
    for (const auto& box : economy["chestBoxes"]["boxRanCount"]) {
        const auto rows = database->ChestBoxRows(box["type"].get<int>());
        // The upper bound is excluded from the draw, so a max of 5 gives at most 4 awards and
        // needs 4 rows.
        EXPECT_GE(static_cast<int>(rows.size()), box["max"].get<int>() - 1) << box["type"];
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const ChestBoxData* r) { return r->awardId == 10001; }));
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const ChestBoxData* r) { return r->awardId == 10002; }));
    }

    // Ids the tuning names.
    const auto& start = economy["startingProfile"];
    EXPECT_NE(database->FindHeroCloth(start["currentUseCloth"].get<int>()), nullptr);
    EXPECT_NE(database->FindHeadFrame(start["currentUseHeadIconId"].get<int>()), nullptr);
    EXPECT_NE(database->FindHeadFrame(start["currentUseFrameIconId"].get<int>()), nullptr);
    // Boards are looked up by a text code, cloths and frames by number. Reading the code as a
    // string keeps its leading zeros, as in "001".
    EXPECT_NE(database->FindSkis(start["codeSkisUse"].get<std::string>()), nullptr);
    EXPECT_NE(database->FindSkis(economy["firstRunBonus"]["codeSkisReward"].get<std::string>()), nullptr);
    EXPECT_NE(database->FindHeroCloth(economy["shareReward"]["codeHeroReward"].get<int>()), nullptr);
    for (const auto& cloth : economy["freeHeroTry"]["clothByRandomHero"]) {
        EXPECT_EQ(database->FindHeroClothOrNotForSale(cloth.get<int>()).canVideo, 1) << cloth;
    }
    for (const auto& band : economy["seasonRankRewards"]) {
        for (const auto& grant : band["grants"]) {
            const std::string kind = grant["kind"].get<std::string>();
            // The kind decides the JSON type of the id: text for a board, a number for the rest.
            // It must be read first, since get<int>() on a text id throws.
            if (kind == "board") {
                EXPECT_NE(database->FindSkis(grant["id"].get<std::string>()), nullptr) << grant;
            } else {
                EXPECT_TRUE(database->IsKnownItem(grant["id"].get<int>())) << grant;
            }
        }
    }
    for (const auto& board : economy["boards"]) {
        EXPECT_NE(database->FindSkis(board["idSkis"].get<std::string>()), nullptr) << board;
        // unlockDesc holds the id of a keyed text, not the text to show, so it must have a row in
        // the language table.
        EXPECT_TRUE(HasText(board["unlockDesc"].get<std::string>())) << board;
    }
    EXPECT_TRUE(database->IsKnownItem(economy["eventItem"]["activeItemId"].get<int>()));
}

TEST_F(PackagedTables, ParsedCellsMatchTheirText) {
    // Day 7 holds three rewards; days 1 to 6 one each.
    EXPECT_EQ(database->sevenDay.SevenDayInfo[6].rewards.size(), 3u);
    // The ids and the counts stand in two separate cells, which loading joins by position into
    // pairs. Index 0 is day 1, which gives 500 of item 10001.
    EXPECT_EQ(database->sevenDay.SevenDayInfo[0].rewards, (std::vector<ItemCount>{{10001, 500}}));
    // Box row 1: "100,300;300,800;800,1500" with bounds "0,60,90,100"; a draw of 75 is tier 1.
    const ChestBoxData& box = database->chestbox.ChestBoxInfo.front();
    // Four bounds enclose three tiers, one for each count range in the cell. A draw of 75 lies
    // between 60 and 90, the second pair of bounds, hence tier 1.
    EXPECT_EQ(box.countTiers.size(), 3u);
    EXPECT_EQ(box.TierOf(75), 1);
    EXPECT_EQ(box.TierOf(100), 0);  // at or above every bound: tier 0
    EXPECT_EQ(database->turntable.TurnTableInfo.front().probabilityRange, (IntRange{0, 250}));
}

// The files are planted before Init because Init does the loading. The override is a full copy of
// the packaged hero table with one cell changed, so the value 4321 can only have come from the
// override.
TEST(GameDatabaseOverrides, AnOverrideWinsForItsTableOnly) {
    GameDatabaseFixture fixture;
    fixture.WriteOverride("bag_unused", "{}");  // not a table name: ignored
    nlohmann::json hero = nlohmann::json::parse(ReadFile(fixture.assets / "json/hero.json"));
    hero["hero"]["Hero"]["HeroInfo"][0]["unlockCount"] = 4321;
    fixture.WriteOverride("hero", hero.dump());

    fixture.database->Init();
    EXPECT_EQ(fixture.database->FindHeroCloth(30001)->unlockCount, 4321);
    // Exactly one source may lie under the data folder, which shows both that the hero override
    // was used and that bag_unused was not loaded.
    const auto& sources = fixture.database->LoadedSources();
    EXPECT_EQ(std::count_if(sources.begin(), sources.end(),
                            [&](const std::string& s) { return s.starts_with(fixture.data.string()); }),
              1);
}

// An override is taken whole or not at all: one bad cell rejects the table, whereas a packaged
// table with a bad cell is kept and repaired, as the malformed-cell test shows.
TEST(GameDatabaseOverrides, ABrokenOverrideFallsBackToThePackagedTableWithALogLine) {
    struct Case {
        const char* what;
        std::string text;
    };
    // The cases fail at successively later stages: parsing, the outer key, the row array, a cell's
    // type, a cell's text, and last the check across rows. In the final case each cell is
    // readable, but the range 0 to 500 leaves the draws up to 1000 uncovered.
    const std::vector<Case> cases = {
        {"not JSON", "{\"turntable\": "},
        {"no wrapper", R"({"TurnTable": {"TurnTableInfo": []}})"},
        {"rows not an array", R"({"turntable": {"TurnTable": {"TurnTableInfo": 3}}})"},
        {"wrong type", R"({"turntable": {"TurnTable": {"TurnTableInfo": [{"id": 1, "slot": "zero"}]}}})"},
        {"bad cell", R"({"turntable": {"TurnTable": {"TurnTableInfo": [{"id": 1, "probability": "0;1000",
                         "angleRange": "5,40", "slot": 0, "priority": 1}]}}})"},
        {"gap in ranges", R"({"turntable": {"TurnTable": {"TurnTableInfo": [{"id": 1, "probability": "0,500",
                         "angleRange": "5,40", "slot": 0, "priority": 1}]}}})"},
    };
    for (const Case& c : cases) {
        // A new fixture for each case gives it an empty override folder and a database that has
        // not loaded yet.
        GameDatabaseFixture fixture;
        fixture.WriteOverride("turntable", c.text);
        const engine::log::Capture capture;
        fixture.database->Init();
        EXPECT_TRUE(capture.Contains("override json/turntable")) << c.what;
        EXPECT_TRUE(capture.Contains("using the packaged table")) << c.what;
        // The broken overrides hold one row at most, so nine rows can only be the packaged wheel.
        EXPECT_EQ(fixture.database->turntable.TurnTableInfo.size(), 9u) << c.what;  // the packaged wheel's rows
    }
}

// A packaged table with bad cells still loads; each bad cell is logged with table and row and
// replaced by its safe value.
TEST(GameDatabaseMalformed, BadCellsAreLoggedAndMadeSafe) {
    // rows holds just the row array, and the loop below adds the wrapper. logged is a fragment
    // that must appear in the log, and check may be null when the log line is all there is to
    // test.
    struct Case {
        const char* table;
        const char* rows;
        const char* logged;
        std::function<void(const GameDatabase&)> check;
    };
    // Some cases break one cell; others have readable cells that do not fit together, such as
    // ranges 0 to 400 and 500 to 1000, or mission levels 1 and 3 without 2. The last case shows
    // that a bad id does not cost the row its other cells, as unlockCount is still 5.
    const std::vector<Case> cases = {
        {"turntable", R"([{"id": 7, "awardId": 10001, "probability": "abc", "angleRange": "x", "slot": 2, "priority": 1}])",
         "json/turntable row 1 (id 7): probability \"abc\"",
         [](const GameDatabase& db) {
             const TurnTableData& row = db.turntable.TurnTableInfo[0];
             EXPECT_TRUE(row.probabilityRange.Empty());
             EXPECT_EQ(row.angle, (FloatRange{90.0f, 135.0f}));  // slot 2's sector: 2 x 45 to 3 x 45
         }},
        {"turntable", R"([{"id": 1, "probability": "0,1000", "angleRange": "100,120", "slot": 0, "priority": 1}])",
         "angleRange \"100,120\" leaves the slot's sector",
         [](const GameDatabase& db) { EXPECT_EQ(db.turntable.TurnTableInfo[0].angle, (FloatRange{0.0f, 45.0f})); }},
        {"chestbox", R"([{"id": 3, "boxType": 60001, "awardCount": "1-3", "probability": "0,100", "weight": 5}])",
         "json/chestbox row 1 (id 3): awardCount",
         [](const GameDatabase& db) { EXPECT_EQ(db.chestbox.ChestBoxInfo[0].weight, 0); }},
        {"chestbox", R"([{"id": 4, "boxType": 60001, "awardCount": "1,3;3,5", "probability": "0,50,90,100", "weight": 5}])",
         "json/chestbox row 1 (id 4): probability",
         [](const GameDatabase& db) {
             // Two count ranges need three bounds, but the cell gives four, so the pair is
             // rejected together. The weight drops from 5 to 0.
             const ChestBoxData& row = db.chestbox.ChestBoxInfo[0];
             EXPECT_EQ(row.weight, 0);
             // The fallback is one tier of {1, 2}, not the cell's own first range of {1, 3}. With
             // a single tier left, a draw of 50 answers tier 0.
             EXPECT_EQ(row.countTiers, (std::vector<IntRange>{{1, 2}}));
             EXPECT_EQ(row.TierOf(50), 0);
         }},
        {"chestbox", R"([{"id": 5, "boxType": 60001, "awardCount": "1,3;3,5", "probability": "0,90,50", "weight": 5}])",
         "row 1 (id 5): probability \"0,90,50\"", nullptr},
        {"sevenday", R"([{"id": 1, "rewardIconId": "10001,10002", "rewardCount": "500"}])",
         "json/sevenday row 1 (id 1): rewardIconId/rewardCount",
         [](const GameDatabase& db) { EXPECT_TRUE(db.sevenDay.SevenDayInfo[0].rewards.empty()); }},
        {"sevenday", R"([{"id": 1, "rewardIconId": "10001", "rewardCount": "500"}])", "holds 1 days, not 7", nullptr},
        {"hero", R"([{"id": 30001, "skills": "1,2", "count": "3"}])", "json/hero row 1 (id 30001): skills/count",
         [](const GameDatabase& db) { EXPECT_TRUE(db.hero.HeroInfo[0].skillValues.empty()); }},
        {"skis", R"([{"id": 1, "skisId": "001", "skills": "x", "count": "1"}])", "json/skis row 1 (id 1): skills/count",
         nullptr},
        {"highscorereward", R"([{"id": 1, "probability": "0,400"}, {"id": 2, "probability": "500,1000"}])",
         "gap or overlap at 400", nullptr},
        {"highscorereward", R"([{"id": 1, "probability": "0,1000,5"}])", "json/highscorereward row 1 (id 1): probability",
         [](const GameDatabase& db) { EXPECT_TRUE(db.highscorereward.HighScoreRewardInfo[0].probabilityRange.Empty()); }},
        {"newmission", R"([{"id": 10101, "sameKindType": 101, "level": 1, "collectType": 1, "total": 5},
                          {"id": 10103, "sameKindType": 101, "level": 3, "collectType": 1, "total": 9}])",
         "mission kind 101 does not run through levels", nullptr},
        {"guidestep", R"([{"id": 1001}, {"id": 1003}])", "tutorial steps do not run 1001 to 1011", nullptr},
        {"hero", R"([{"id": "30001", "unlockCount": 5}])", "HeroInfo[0].id",
         [](const GameDatabase& db) { EXPECT_EQ(db.hero.HeroInfo[0].unlockCount, 5); }},
    };
    for (const Case& c : cases) {
        GameDatabaseFixture fixture;
        // A std::string makes the comparisons below compare text; with const char* they would
        // compare addresses.
        const std::string table = c.table;
        // Maps the file name to the inner key of the wrapper. A name not listed falls through to
        // GuideStep, so a case for a further table needs its own branch here.
        const std::string family = table == "turntable" ? "TurnTable" : table == "chestbox" ? "ChestBox"
                                   : table == "sevenday" ? "SevenDay" : table == "hero" ? "Hero"
                                   : table == "skis" ? "Skis" : table == "highscorereward" ? "HighScoreReward"
                                   : table == "newmission" ? "NewMission" : "GuideStep";
        // For skis this builds {"skis": {"Skis": {"SkisInfo": [...]}}}. Only this file in the
        // temporary copy is replaced, so the other tables load as packaged.
        fixture.WritePackaged("json/" + table + ".json", "{\"" + table + "\": {\"" + family + "\": {\"" + family +
                                                             "Info\": " + c.rows + "}}}");
        const engine::log::Capture capture;
        fixture.database->Init();
        EXPECT_TRUE(capture.Contains(c.logged)) << table << ": " << c.logged;
        // An empty std::function converts to false, so cases with nullptr stop at the log check.
        if (c.check) c.check(*fixture.database);
    }
}

// Covers three kinds of damage: text that is not JSON, a missing file, and a well-formed table
// without rows. The first two share one message; the third has its own.
TEST(GameDatabaseMalformed, AnUnreadablePackagedTableIsEmptyAndFindersAnswerNone) {
    GameDatabaseFixture fixture;
    fixture.WritePackaged("json/hero.json", "not json at all");
    std::filesystem::remove(fixture.assets / "json/icons.json");
    fixture.WritePackaged("json/milestone.json", R"({"milestone": {"Milestone": {"MilestoneInfo": []}}})");
    const engine::log::Capture capture;
    fixture.database->Init();
    EXPECT_TRUE(capture.Contains("json/hero: the packaged table cannot be read"));
    EXPECT_TRUE(capture.Contains("json/icons: the packaged table cannot be read"));
    EXPECT_TRUE(capture.Contains("json/milestone: the packaged table has no rows"));
    EXPECT_TRUE(fixture.database->milestone.MilestoneInfo.empty());
    EXPECT_EQ(fixture.database->FindHeroCloth(30001), nullptr);
    // Callers that need a row get harmless stand-ins.
    const HeroData& stand = fixture.database->FindHeroClothOrNotForSale(30001);
    EXPECT_FALSE(stand.ForSale());
    EXPECT_TRUE(stand.skillValues.empty());
    EXPECT_EQ(stand.canVideo, 0);
    // Item 10001 has the icon icon_coin in the packaged table, so getting the placeholder shows
    // that the removed file left no icon rows behind.
    EXPECT_EQ(fixture.database->FindIconOrPlaceholder(10001).icon, "icon_placeholder");
}

TEST_F(PackagedTables, KeyedTextsFollowTheLanguageIndex) {
    // "m_day" exists in both columns; only index 9 shows the Chinese one.
    const LanguageData& day = *std::find_if(database->language.LanguageInfo.begin(), database->language.LanguageInfo.end(),
                                            [](const LanguageData& r) { return r.LanguageID == "m_day"; });
    // If both columns held the same text, the loop below could not tell which one was chosen, so
    // the test stops here.
    ASSERT_NE(day.CN, day.EN);
    for (int index = 0; index <= 10; ++index) {
        EXPECT_EQ(database->FindLanguageById("m_day", index), index == 9 ? day.CN : day.EN) << index;
    }
    EXPECT_EQ(database->FindENById("m_day"), day.EN);

    // The single instance answers in the current language.
    ASSERT_EQ(GameDatabase::Instance(), database);
    // The index is static and outlives this test, so it is saved here and restored below. The
    // checks in between are EXPECT, which carry on after a failure; an ASSERT could return early
    // and leave the changed language to later tests.
    const int saved = Modules::indexLanguage;
    Modules::indexLanguage = 9;
    EXPECT_EQ(GameDatabase::Instance()->FindLanguageById("m_day"), day.CN);
    EXPECT_EQ(GameDatabase::Instance()->FindLanguageByCN(day.CN), day.CN);
    Modules::indexLanguage = 6;  // Arabic: English column
    EXPECT_EQ(GameDatabase::Instance()->FindLanguageById("m_day"), day.EN);
    Modules::indexLanguage = saved;
    // With an index other than 9 the Chinese text serves as a search key, and the English text of
    // its row comes back.
    EXPECT_EQ(database->FindLanguageByCN(day.CN, 0), day.EN);

    const engine::log::Capture capture;
    EXPECT_EQ(database->FindLanguageByCN("没有这一行", 9), "没有这一行");  // Chinese: no lookup, no log
    // This has to come before the next lookups, which do log. The capture starts only after the
    // language checks above, so their output cannot count.
    EXPECT_TRUE(capture.Lines().empty());
    // A text without a row comes back as the key that was asked for, so a caller gets something to
    // show instead of an empty string.
    EXPECT_EQ(database->FindLanguageById("m_noSuchText", 0), "m_noSuchText");
    EXPECT_EQ(database->FindENById("m_noSuchText2"), "m_noSuchText2");
    EXPECT_EQ(database->FindLanguageByCN("没有这一行", 0), "没有这一行");
    EXPECT_TRUE(capture.Contains("文字未配置: m_noSuchText"));
}

TEST_F(PackagedTables, FindersTakeTheFirstMatchAndAnswerNoneForUnknownIds) {
    EXPECT_EQ(database->FindIcon(10001)->icon, "icon_coin");
    EXPECT_EQ(database->FindIcon(12345), nullptr);
    EXPECT_EQ(database->FindHeroCloth(39999), nullptr);
    EXPECT_EQ(database->FindSkis("999"), nullptr);
    EXPECT_EQ(database->FindIconOrPlaceholder(12345).icon, "icon_placeholder");
    // Comparing addresses shows that a known id gives the table's own row, not a copy or the
    // placeholder.
    EXPECT_EQ(&database->FindIconOrPlaceholder(10001), database->FindIcon(10001));
    // An unknown box type gives an empty list, so callers can loop over the result without a
    // separate check.
    EXPECT_EQ(database->ChestBoxRows(60009).size(), 0u);
}

// Changes a cloned table and then reads the loaded one, which must still hold its zeros. If Clone
// shared rows, writing to a copy would alter the table the finders read.
TEST_F(PackagedTables, TableCopiesShareNoRowsWithTheLoadedTable) {
    NewMissionDatabaseTable copy;
    copy.Clone(database->newMission.NewMissionInfo);
    ASSERT_EQ(copy.NewMissionInfo.size(), database->newMission.NewMissionInfo.size());
    EXPECT_EQ(copy.NewMissionInfo[3].id, database->newMission.NewMissionInfo[3].id);
    copy.NewMissionInfo[0].prog = 1;
    copy.NewMissionInfo[0].collect = 3.0f;
    EXPECT_EQ(database->newMission.NewMissionInfo[0].prog, 0);
    EXPECT_EQ(database->newMission.NewMissionInfo[0].collect, 0.0f);

    TurnTableDatabaseTable wheel;
    wheel.Clone(database->turntable.TurnTableInfo);
    // The parsed range has to come along with the clone, not only the cell text it was read from.
    EXPECT_EQ(wheel.TurnTableInfo[0].probabilityRange, database->turntable.TurnTableInfo[0].probabilityRange);
}

}  // namespace
