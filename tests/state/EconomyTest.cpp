/*
 * Checks the item, currency, upgrade and unlock rules held in the static fields and functions of
 * Modules, from loading through granting and spending to asking what can be bought. A typical test
 * sets the balances it depends on, calls one function and reads the fields back, often together
 * with the saved text and the groups marked for the cloud save. The main fixture loads the game's
 * tables from the source tree, while another leaves them out. The price, tuning and parser checks
 * need no world and run without a fixture.
 */
#include "state/Modules.h"

#include "meta/MissionManager.h"
#include "online/ServerSaveData.h"
#include "run/CharacterCloth.h"
#include "run/SkisController.h"
#include "state/Award.h"
#include "state/GameDatabase.h"
#include "state/SaveLoadData.h"
#include "state/TypeItems.h"
#include "state/Util.h"
#include "tests/support/game/GameSandbox.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace qv {
namespace {

using M = Modules;

// Gives each test loaded tables, a cloud save whose marked groups can be read, and a bag of five
// rows in which only 20008 holds anything.
class EconomyTest : public test::GameTest {
protected:
    // The assets folder is set before the database component is initialised, since that is where
    // the tables are read from. The bag is assigned whole because it is static and may hold rows
    // from elsewhere.
    void SetUp() override {
        sandbox.World().paths().assetsDir = QV_SOURCE_DIR "/assets";
        sandbox.World().CreateObject("GameDatabase").AddComponent<GameDatabase>().Init();
        cloud = &sandbox.World().CreateObject("CloudSave").AddComponent<ServerSaveData>();
        M::bag.BagInfo = {{1, 20006, 0}, {2, 20007, 0}, {3, 20008, 2}, {4, 20009, 0}, {5, 20010, 0}};
    }
    // Tells whether the group is in the list of changed keys at all, not whether the latest call
    // put it there.
    bool Marked(const std::string& group) const {
        const auto& keys = cloud->ChangedKeys();
        return std::find(keys.begin(), keys.end(), group) != keys.end();
    }
    static std::string Saved(const char* key) { return SaveLoadData::LoadData(key, true); }
    // Reads the row itself and returns -1 when there is none, so a missing row can be told from an
    // empty one. GetEveryItemCount gives 0 for both.
    static int BagCount(int id) {
        for (const BagData& row : M::bag.BagInfo) {
            if (row.id == id) return row.count;
        }
        return -1;
    }
    // Not owned: the component belongs to an object in the sandbox's world.
    ServerSaveData* cloud = nullptr;
};

// ------------------------------------------------------------ grants across the id space

// A sum over every balance, bag count and unlock list, which any grant would change.
int Everything() {
    // The lists count by size, so one new unlock moves the sum by one, just as one coin does.
    int sum = M::totalCoin + M::totalKey + M::totalSkis + M::totalHeadStart + M::totalScoreBooster;
    for (const BagData& row : M::bag.BagInfo) sum += row.count;
    return sum + static_cast<int>(M::listHeroClothUnlock.size() + M::unlockFrame.size());
}

constexpr int kUnchanged = INT_MIN;  // the balance after the grant equals the one before

// One grant and what it must leave behind. The two functions are stored rather than values because
// prepare has to run just before the grant, and balance is read on both sides of it.
struct GrantCase {
    const char* what;
    int id;
    int addCount;
    std::function<void()> prepare;
    std::function<int()> balance;
    int expected;
    const char* savedKey;  // "" when nothing is saved
    // Empty although savedKey is set means the saved text is the bag's JSON, which is checked for
    // one row instead of compared whole.
    std::string savedText;
    const char* cloudGroup;  // "" when no group is marked
};

TEST_F(EconomyTest, AddBagItemGrantsEveryKindOfItemById) {
    const std::vector<GrantCase> cases = {
        {"coins", 10001, 250, [] { M::totalCoin = 100; }, [] { return M::totalCoin; }, 350, "SaveCoin", "350", "Coins"},
        {"keys", 10002, 3, [] { M::totalKey = 1; }, [] { return M::totalKey; }, 4, "SaveKey", "4", "Keys"},
        // Only the video reward caps hoverboards: a grant may go past maxHoverboard (9999).
        {"hoverboards past the cap", 10003, 20000, [] { M::totalSkis = 5; }, [] { return M::totalSkis; }, 20005, "SaveSkis",
         "20005", "SkisCount"},
        // 8 + 5 = 13, lowered to maxHeadstart 10.
        {"head starts capped", 10004, 5, [] { M::totalHeadStart = 8; }, [] { return M::totalHeadStart; }, 10, "SaveHeadStart",
         "10", "HeadStart"},
        // 6 + 5 = 11, lowered to maxScorebooster 7.
        {"score boosters capped", 10005, 5, [] { M::totalScoreBooster = 6; }, [] { return M::totalScoreBooster; }, 7,
         "SaveScoreBooster", "7", "ScoreBooster"},
        // The bag row of 20008 holds 2 before: 2 + 3.
        {"event item", 20008, 3, [] {}, [] { return M::GetEveryItemCount(20008); }, 5, "bag", "", "Items"},
        {"frame", 50012, 4, [] { M::unlockFrame = {50008}; }, [] { return static_cast<int>(M::unlockFrame.size()); }, 2,
         "unlockFrameList", "50008;50012", "FrameIcon"},
        {"cloth", 30005, 2, [] { M::listHeroClothUnlock = {30001}; },
         [] { return static_cast<int>(M::listHeroClothUnlock.size()); }, 2, "listHeroClothUnlock", "30001;30005", "Heros"},
        // The ends of the cloth and frame ranges.
        {"last cloth id", 39999, 1, [] { M::listHeroClothUnlock = {30001}; },
         [] { return M::listHeroClothUnlock.back(); }, 39999, "listHeroClothUnlock", "30001;39999", "Heros"},
        {"first head icon id", 50001, 1, [] { M::unlockFrame = {50008}; }, [] { return M::unlockFrame.back(); }, 50001,
         "unlockFrameList", "50008;50001", "FrameIcon"},
        // Ids of no kind, just outside the ranges, change no balance or list.
        {"chest box: not granted here", 60001, 1, [] {}, Everything, kUnchanged, "", "", ""},
        {"board icon id", 40001, 1, [] {}, Everything, kUnchanged, "", "", ""},
        {"below the coin id", 10000, 1, [] {}, Everything, kUnchanged, "", "", ""},
        {"past the score booster id", 10006, 1, [] {}, Everything, kUnchanged, "", "", ""},
        {"past the bag ids", 20011, 1, [] {}, Everything, kUnchanged, "", "", ""},
        {"past the frame ids", 60000, 1, [] {}, Everything, kUnchanged, "", "", ""},
    };
    for (const GrantCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Row 20008 goes back to 2 in every round, so the event item case gives 2 + 3 = 5 wherever
        // it stands in the table.
        M::bag.BagInfo[2].count = 2;
        // Groups marked by earlier cases are still in the list, so a case that must mark nothing
        // compares the size rather than expecting an empty list.
        const std::size_t markedBefore = cloud->ChangedKeys().size();
        c.prepare();
        // Read after prepare, so that a balance changed by the preparation is not taken for an
        // effect of the grant.
        const int before = c.balance();
        M::AddBagItem(c.id, c.addCount);
        EXPECT_EQ(c.balance(), c.expected == kUnchanged ? before : c.expected);
        if (*c.savedKey) {
            const std::string saved = Saved(c.savedKey);
            if (c.savedText.empty()) {
                EXPECT_NE(saved.find("\"id\":20008,\"count\":5"), std::string::npos) << saved;
            } else {
                EXPECT_EQ(saved, c.savedText);
            }
        }
        if (*c.cloudGroup) {
            EXPECT_TRUE(Marked(c.cloudGroup));
        } else {
            EXPECT_EQ(cloud->ChangedKeys().size(), markedBefore);
        }
    }
}

TEST_F(EconomyTest, AClothOrFrameIsUnlockedOnceAndSavedOnce) {
    M::listHeroClothUnlock = {30001};
    M::AddBagItem(30005, 1);
    // The marker replaces the text that the first grant saved. Had the second grant saved again,
    // 30001;30005 would stand here instead.
    SaveLoadData::SaveData("listHeroClothUnlock", "marker", true);
    M::AddBagItem(30005, 1);
    EXPECT_EQ(M::listHeroClothUnlock, (std::vector<int>{30001, 30005}));
    EXPECT_EQ(Saved("listHeroClothUnlock"), "marker");  // the second grant wrote nothing

    M::unlockFrame = {50008};
    M::AddFrameIcon(50008);
    EXPECT_EQ(M::unlockFrame, (std::vector<int>{50008}));
}

TEST_F(EconomyTest, AddAwardsAddsCurrenciesInOrderAndSkipsOtherIds) {
    M::totalCoin = 0;
    M::totalHeadStart = 9;
    // The third value of each award is the amount: 100 + 5 gives the 105 coins, and the two single
    // head starts are added one after the other.
    M::AddAwards({{10001, 0, 100}, {20008, 0, 7}, {10004, 0, 1}, {10004, 0, 1}, {10001, 0, 5}});
    EXPECT_EQ(M::totalCoin, 105);
    EXPECT_EQ(M::totalHeadStart, 10);  // 9 + 1, then held at maxHeadstart
    EXPECT_EQ(BagCount(20008), 2);     // AddAwards never touches the bag
}

TEST_F(EconomyTest, ConsumeItemTakesFromTheBagRowAndStopsAtZero) {
    M::totalKey = 4;
    M::ConsumeItem(20008, 1);
    EXPECT_EQ(BagCount(20008), 1);
    EXPECT_NE(Saved("bag").find("\"id\":20008,\"count\":1"), std::string::npos);
    // Spending more than is held leaves zero, not a debt.
    M::ConsumeItem(20008, 5);
    EXPECT_EQ(BagCount(20008), 0);
    EXPECT_EQ(M::GetEveryItemCount(20008), 0);
    // Keys are no bag item; an id without a row changes nothing.
    M::ConsumeItem(10002, 1);
    M::ConsumeItem(20011, 1);
    EXPECT_EQ(M::totalKey, 4);
    EXPECT_EQ(M::bag.BagInfo.size(), 5u);
    // Spending reaches the saved bag but marks no cloud group, whereas granting the same item
    // marks Items.
    EXPECT_FALSE(Marked("Items"));
}

TEST_F(EconomyTest, GetEveryItemCountReadsEachBalance) {
    M::totalCoin = 1;
    M::totalKey = 2;
    M::totalSkis = 3;
    M::totalHeadStart = 4;
    M::totalScoreBooster = 5;
    // The last four pairs all read 0: 20006 has an empty row, cloths and frames are unlocked
    // rather than counted, and 0 is no item.
    const std::vector<std::pair<int, int>> cases = {{10001, 1}, {10002, 2}, {10003, 3}, {10004, 4}, {10005, 5},
                                                    {20008, 2}, {20006, 0}, {30001, 0}, {50008, 0}, {0, 0}};
    for (const auto& [id, expected] : cases) EXPECT_EQ(M::GetEveryItemCount(id), expected) << id;
    M::bag.BagInfo.clear();
    EXPECT_EQ(M::GetEveryItemCount(20008), 0);
}

TEST_F(EconomyTest, RewardKeysSkisGrantsTheVideoReward) {
    // This text picks the currency that the reward pays out.
    M::itemBonusViewAds = "Key";
    M::totalKey = 0;
    for (int i = 0; i < 20; ++i) M::RewardKeysSkis();
    EXPECT_EQ(M::totalKey, 20);  // (1, 2): always exactly one key
    EXPECT_EQ(Saved("SaveKey"), "20");

    M::itemBonusViewAds = "Skis";
    M::totalSkis = 0;
    for (int i = 0; i < 20; ++i) M::RewardKeysSkis();
    // (1, 3): one or two each time, so 20 draws give 20 to 40.
    EXPECT_GE(M::totalSkis, 20);
    EXPECT_LE(M::totalSkis, 40);
    // Starting exactly at the cap, a reward of one or two must leave the balance where it is.
    M::totalSkis = M::maxHoverboard;
    M::RewardKeysSkis();
    EXPECT_EQ(M::totalSkis, M::maxHoverboard);

    // The reward handles keys and hoverboards only, so another text changes neither balance.
    M::itemBonusViewAds = "Coin";
    M::RewardKeysSkis();
    EXPECT_EQ(M::totalSkis, M::maxHoverboard);
    EXPECT_EQ(M::totalKey, 20);
}

// ------------------------------------------------------------ loading from the profile

TEST_F(EconomyTest, InitBagTakesTheTableRowsWhenNothingIsSavedAndTheSavedBagOtherwise) {
    // The fixture has already filled the bag, so it is emptied first to prove that the five rows
    // come from the table.
    M::bag.BagInfo.clear();
    M::InitBag();
    ASSERT_EQ(M::bag.BagInfo.size(), 5u);  // json/bag lists 20006 to 20010
    EXPECT_EQ(M::bag.BagInfo[2].id, 20008);
    EXPECT_FALSE(Saved("bag").empty());  // written at once

    // The saved bag replaces the rows in memory and is not merged with the table: one saved row
    // leaves one row.
    SaveLoadData::SaveData("bag", R"({"BagInfo":[{"uniqueId":9,"id":20007,"count":12}]})", true);
    M::InitBag();
    ASSERT_EQ(M::bag.BagInfo.size(), 1u);
    EXPECT_EQ(M::GetEveryItemCount(20007), 12);
}

TEST_F(EconomyTest, ADamagedSavedBagFallsBackToTheTableAndKeepsTheSavedText) {
    SaveLoadData::SaveData("bag", "{not json", true);
    // The capture must exist before InitBag runs, or the logged line would be missed.
    engine::log::Capture log;
    M::InitBag();
    EXPECT_EQ(M::bag.BagInfo.size(), 5u);
    // With nothing saved the table rows are written at once. After a damaged text they are used in
    // memory only, and the profile keeps what it had.
    EXPECT_EQ(Saved("bag"), "{not json");
    EXPECT_TRUE(log.Contains("bag"));
}

TEST_F(EconomyTest, InitUnlockHeroClothKeepsTheSavedOrderAndAppendsLegacyHeroes) {
    SaveLoadData::SaveData("listHeroClothUnlock", "30002;30004", true);
    // The old code 001 adds 30001 at the end, 004 is already present as 30004, and 009 adds
    // nothing.
    M::listHeroUnlock = {"001", "004", "009"};
    M::InitUnlockHeroCloth();
    EXPECT_EQ(M::listHeroClothUnlock, (std::vector<int>{30002, 30004, 30001}));
    EXPECT_EQ(Saved("listHeroClothUnlock"), "30002;30004");  // folding in saves nothing

    // With neither a saved list nor old heroes, the player still owns the starting cloth 30001.
    SaveLoadData::DeleteVar("listHeroClothUnlock");
    M::listHeroUnlock = {};
    M::InitUnlockHeroCloth();
    EXPECT_EQ(M::listHeroClothUnlock, (std::vector<int>{30001}));
}

TEST_F(EconomyTest, InitHeadFrameReadsTheProfileOrTheStartingIcons) {
    // On a fresh profile the frame in use, 50008, is also the one entry in the unlocked list, so
    // the player owns what is worn.
    M::InitHeadFrame();
    EXPECT_EQ(M::currentUseHeadIconId, 50001);
    EXPECT_EQ(M::currentUseFrameIconId, 50008);
    EXPECT_EQ(M::unlockFrame, (std::vector<int>{50008}));

    SaveLoadData::SaveData("currentUseHeadIconId", "50003", true);
    SaveLoadData::SaveData("currentUseFrameIconId", "50010", true);
    SaveLoadData::SaveData("unlockFrameList", "50008;50010", true);
    M::InitHeadFrame();
    EXPECT_EQ(M::currentUseHeadIconId, 50003);
    EXPECT_EQ(M::currentUseFrameIconId, 50010);
    EXPECT_EQ(M::unlockFrame, (std::vector<int>{50008, 50010}));
}

TEST_F(EconomyTest, AHeadIconIsOwnedExactlyWithTheClothItNames) {
    M::listHeroClothUnlock = {30003, 30001};
    // Head icons 50001-50007 name the cloths 30001-30007; the result follows table order.
    EXPECT_EQ(M::GetUnlockHeadIconList(), (std::vector<int>{50001, 50003}));
    // The result is a reference to a shared static list that each call refills. Copy it if it has
    // to outlast the next call.
    EXPECT_EQ(&M::GetUnlockHeadIconList(), &M::unlockHead);
    // The list is rebuilt rather than extended: 50001 and 50003 from the call before are gone.
    M::listHeroClothUnlock = {30002};
    EXPECT_EQ(M::GetUnlockHeadIconList(), (std::vector<int>{50002}));
}

TEST_F(EconomyTest, InitGameCountReadsSavedCountersAndKeepsDefaultsForEmptyTexts) {
    // Nothing is saved yet, so this call must cope with empty texts. The second call finds real
    // numbers.
    M::InitGameCount();
    EXPECT_EQ(M::tryCount, 0);
    EXPECT_EQ(M::currentGameCount, 0);
    SaveLoadData::SaveData("tryCount", "2", true);
    SaveLoadData::SaveData("gameCount", "11", true);
    M::InitGameCount();
    EXPECT_EQ(M::tryCount, 2);
    EXPECT_EQ(M::currentGameCount, 11);
}

// Derives from GameTest directly, so the tests here have neither the loaded tables nor the cloud
// save component of EconomyTest.
class EconomyWithoutTablesTest : public test::GameTest {};

TEST_F(EconomyWithoutTablesTest, NothingBreaksBeforeTheTablesAreLoaded) {
    M::InitBag();
    EXPECT_TRUE(M::bag.BagInfo.empty());
    EXPECT_EQ(M::GetEveryItemCount(20008), 0);
    // A fortune in coins rules out the price as the reason for the refusal, which leaves the
    // missing hero row.
    M::totalCoin = 1'000'000;
    EXPECT_FALSE(M::CheckCanBuyOneHero(30003));
    M::listHeroClothUnlock = {30001};
    EXPECT_TRUE(M::GetUnlockHeadIconList().empty());
}

// ------------------------------------------------------------ the integer parser of saved texts

TEST(IntParseFastTest, ReadsDigitsCommasAndASignWithoutOverflow) {
    // Each character is folded in as value x 10 + (character - '0') and commas are skipped, so
    // "1,234" passes through 1, 12, 123 and 1234. A leading minus negates the result.
    const std::vector<std::pair<const char*, int>> cases = {
        {"", 0},
        {"007", 7},
        {"1,234", 1234},
        {"1,000,000", 1000000},
        {"-5", -5},
        {"-1,234", -1234},
        {"2147483647", INT_MAX},
        // 2^31 and 2^32 - 1 wrap in 32 bits: read back as INT_MIN and -1.
        {"2147483648", INT_MIN},
        {"4294967295", -1},
        {"-2147483648", INT_MIN},
        // 2^32 + 7 wraps to 7.
        {"4294967303", 7},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Modules::IntParseFast(text), expected) << text;
    // A letter gives a meaningless but defined number: 'a' - '0' = 49, so "1a" is 10 + 49.
    EXPECT_EQ(Modules::IntParseFast("1a"), 59);
    // A minus elsewhere than first is no sign: '-' - '0' = -3, so "5-" is 50 - 3.
    EXPECT_EQ(Modules::IntParseFast("5-"), 47);
}

// ------------------------------------------------------------ upgrades and durations

TEST_F(EconomyTest, UpgradeLevelsAreReadAndWrittenByIndex) {
    // The position in this table is the index that SetItemLevel and GetItemCount take, from 0 for
    // the rocket to 5 for the skis.
    const std::vector<std::pair<int*, const char*>> fields = {
        {&M::levelUpgradeRocket, "SaveLevelRocket"}, {&M::levelUpgradePower, "SaveLevelPower"},
        {&M::levelUpgradeMagnet, "SaveLevelMagnet"}, {&M::levelUpgradeXPoint, "SaveLevelXPoint"},
        {&M::levelUpgradeCable, "SaveLevelCable"},   {&M::levelUpgradeSkis, "SaveLevelSkis"}};
    for (int i = 0; i < 6; ++i) {
        // Each index gets a different level, 1 to 6, so two swapped fields or saved keys would
        // show.
        M::SetItemLevel(i, i + 1);
        EXPECT_EQ(*fields[static_cast<std::size_t>(i)].first, i + 1) << i;
        EXPECT_EQ(M::GetItemCount(i), i + 1);
        EXPECT_EQ(Saved(fields[static_cast<std::size_t>(i)].second), std::to_string(i + 1));
    }
    EXPECT_TRUE(Marked("ItemLevel"));
    // An index outside 0 to 5 is accepted without a crash and reads back as 0.
    M::SetItemLevel(6, 3);
    M::SetItemLevel(-1, 3);
    EXPECT_EQ(M::GetItemCount(6), 0);
    EXPECT_EQ(M::GetItemCount(-1), 0);
}

TEST(UpgradePriceTest, FollowsThePriceFormula) {
    // (2^L + L(L+1)) x 800: 1, 4, 10, 20, 36, 62 units.
    const float expected[] = {800.0f, 3200.0f, 8000.0f, 16000.0f, 28800.0f, 49600.0f};
    // Level 3, for example, costs (8 + 3 x 4) x 800 = 20 x 800 = 16000.
    for (int level = 0; level < 6; ++level) EXPECT_FLOAT_EQ(Modules::UpgradePrice(level), expected[level]) << level;
}

TEST(UpgradePriceTest, TheEconomyTuningStatesTheSameUpgradeValues) {
    // The code's upgrade values must not drift from what the designers' file states.
    std::ifstream in(QV_SOURCE_DIR "/assets/tuning/economy.json");
    // A missing or malformed file, or a key that is not there, makes the JSON library throw, and
    // that fails the test.
    const auto upgrades = nlohmann::json::parse(in).at("upgrades");
    // Level 0 costs (1 + 0) x 800, exactly one unit, so its price can be compared with the unit
    // itself.
    EXPECT_FLOAT_EQ(Modules::UpgradePrice(0), upgrades.at("priceUnit").get<float>());
    EXPECT_EQ(Modules::maxLevelItem, upgrades.at("maxLevelItem").get<int>());
    EXPECT_FLOAT_EQ(Modules::timeAddPerLevel, upgrades.at("timeAddPerLevel").get<float>());
    const auto& base = upgrades.at("baseDurations");
    // The file names the power-ups by item kind while the code's fields use other words: jetpack
    // goes with timeUseRocket, sneaker with timeUsePower, and hoverbike with timeUseCable.
    const std::vector<std::pair<const char*, glm::vec2>> durations = {
        {"jetpack", Modules::timeUseRocket}, {"sneaker", Modules::timeUsePower}, {"magnet", Modules::timeUseMagnet},
        {"xpoint", Modules::timeUseXPoint},  {"hoverbike", Modules::timeUseCable}, {"hoverboard", Modules::timeUseSkis}};
    for (const auto& [name, range] : durations) {
        EXPECT_EQ(range, glm::vec2(base.at(name)[0].get<float>(), base.at(name)[1].get<float>())) << name;
    }
}

TEST_F(EconomyTest, CheckCanUpgradeItemNeedsTheNextPriceBelowTheTopLevel) {
    // With every item at level 1 each upgrade costs (2 + 2) x 800 = 3200, so 3199 coins fall one
    // short.
    for (int i = 0; i < 6; ++i) M::SetItemLevel(i, 1);
    M::totalCoin = 3199;
    EXPECT_FALSE(M::CheckCanUpgradeItem());
    M::totalCoin = 3200;
    EXPECT_TRUE(M::CheckCanUpgradeItem());
    M::SetItemLevel(3, 0);  // one cheaper upgrade is enough
    M::totalCoin = 800;
    EXPECT_TRUE(M::CheckCanUpgradeItem());
    // At level 6 the formula would ask (64 + 42) x 800 = 84800, which a billion coins covers
    // easily. The refusal therefore comes from the level and not from the price.
    for (int i = 0; i < 6; ++i) M::SetItemLevel(i, 6);
    M::totalCoin = 1'000'000'000;
    EXPECT_FALSE(M::CheckCanUpgradeItem());
}

TEST_F(EconomyTest, EveryPowerUpLastsItsRangeAtLevelsZeroAndSix) {
    struct Case {
        TypeItems kind;
        // The one level that should lengthen this kind.
        int* level;
        glm::vec2 atZero;
        glm::vec2 atSix;  // 6 levels x 3 s added to both ends
    };
    const std::vector<Case> cases = {
        {TypeItems::sneaker, &M::levelUpgradePower, {5, 10}, {23, 28}},
        {TypeItems::magnet, &M::levelUpgradeMagnet, {5, 10}, {23, 28}},
        {TypeItems::jetpack, &M::levelUpgradeRocket, {5, 10}, {23, 28}},
        {TypeItems::xpoint, &M::levelUpgradeXPoint, {5, 10}, {23, 28}},
        {TypeItems::hoverbike, &M::levelUpgradeCable, {5, 10}, {23, 28}},
        {TypeItems::hoverboard, &M::levelUpgradeSkis, {10, 12}, {28, 30}},
        // Every other kind takes the hoverboard's range.
        {TypeItems::coin, &M::levelUpgradeSkis, {10, 12}, {28, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // All six levels return to zero before each case. Only the case's own level is then
        // raised, so a kind that reads another kind's level would keep its level-zero range.
        for (int* level : {&M::levelUpgradePower, &M::levelUpgradeMagnet, &M::levelUpgradeRocket, &M::levelUpgradeXPoint,
                           &M::levelUpgradeCable, &M::levelUpgradeSkis}) {
            *level = 0;
        }
        EXPECT_EQ(M::GetTimeItemUse(c.kind), c.atZero);
        // One further level adds 3 seconds to both ends, so (5, 10) becomes (8, 13).
        EXPECT_EQ(M::GetTimeItemUseNext(c.kind), c.atZero + glm::vec2(3.0f));
        *c.level = 6;
        EXPECT_EQ(M::GetTimeItemUse(c.kind), c.atSix);
    }
}

TEST_F(EconomyTest, TheBoardHeadStartFixesTheHoverbikeAtTenSeconds) {
    // Without the head start, level 4 would give (5, 10) + 4 x 3 = (17, 22), so the fixed ten
    // seconds cannot come from the level.
    M::levelUpgradeCable = 4;
    M::skisSkillHeadStart = true;
    EXPECT_EQ(M::GetTimeItemUse(TypeItems::hoverbike), glm::vec2(10.0f, 10.0f));
    // The next level ignores the head start: (5, 10) + 5 x 3.
    EXPECT_EQ(M::GetTimeItemUseNext(TypeItems::hoverbike), glm::vec2(20.0f, 25.0f));
    // The head start affects the hoverbike alone: the magnet keeps its own range.
    EXPECT_EQ(M::GetTimeItemUse(TypeItems::magnet), glm::vec2(5.0f, 10.0f));
}

// ------------------------------------------------------------ availability checks

class BoardCheckTest : public EconomyTest {
protected:
    // Builds a board and adds it to the list that the check walks. The price is a list of item id
    // and count pairs, and an empty one leaves the cost in coins.
    engine::GameObject& Board(const std::string& code, float cost, std::vector<UnLockItemClass> price) {
        engine::GameObject& board = sandbox.World().CreateObject("Board" + code);
        auto& skis = board.AddComponent<SkisController>();
        skis.idSkis = code;
        skis.costSkis = cost;
        skis.unLockItems = std::move(price);
        M::listSkisUse.emplace_back(board);
        return board;
    }
};

TEST_F(BoardCheckTest, CheckCanBuySkisLooksAtLockedBoardsOnly) {
    M::listSkisUnlock = {"001"};
    // Costs nothing but is already owned, so it must not make the check answer yes.
    Board("001", 0.0f, {});
    Board("005", 0.0f, {{-1, 1}});      // a season prize is never bought
    Board("006", 0.0f, {{20007, 40}});  // 40 event items
    Board("002", 5000.0f, {});
    // One short in both currencies: 4999 of 5000 coins and 39 of 40 event items.
    M::totalCoin = 4999;
    M::bag.BagInfo[1].count = 39;
    EXPECT_FALSE(M::CheckCanBuySkis());
    M::totalCoin = 5000;  // exactly the price
    EXPECT_TRUE(M::CheckCanBuySkis());
    EXPECT_TRUE(M::CheckHeroOrSkisRed());
    // Coins are gone now, so only board 006 with its 40 event items can make the answer yes.
    M::totalCoin = 0;
    M::bag.BagInfo[1].count = 40;
    EXPECT_TRUE(M::CheckCanBuySkis());
    // Once 006 is owned, what remains locked is the season prize and a board for 5000 coins, with
    // none in hand.
    M::listSkisUnlock = {"001", "006"};
    EXPECT_FALSE(M::CheckCanBuySkis());
}

TEST_F(EconomyTest, CheckCanBuyOneHeroNeedsThePriceAndThePrerequisiteCloth) {
    // From json/hero: 30003 costs 9000 coins; 30009 costs 12000 coins once 30002 is owned;
    // 30004 is a season prize; 30010 costs 40 of the event item 20008.
    M::listHeroClothUnlock = {30001};
    M::totalCoin = 8999;
    EXPECT_FALSE(M::CheckCanBuyOneHero(30003));
    M::totalCoin = 9000;
    EXPECT_TRUE(M::CheckCanBuyOneHero(30003));
    M::listHeroClothUnlock = {30001, 30003};
    EXPECT_FALSE(M::CheckCanBuyOneHero(30003));  // owned

    // Coins are plentiful from here on, so the refusals that follow come from the missing
    // prerequisite, the season prize or the missing row.
    M::totalCoin = 1'000'000;
    EXPECT_FALSE(M::CheckCanBuyOneHero(30009));
    M::listHeroClothUnlock.push_back(30002);
    EXPECT_TRUE(M::CheckCanBuyOneHero(30009));
    EXPECT_FALSE(M::CheckCanBuyOneHero(30004));
    EXPECT_FALSE(M::CheckCanBuyOneHero(39999));  // no row: nothing to buy

    // Row 2 of the bag is 20008, the item that 30010 is paid in. One short is refused even with a
    // million coins.
    M::bag.BagInfo[2].count = 39;
    EXPECT_FALSE(M::CheckCanBuyOneHero(30010));
    M::bag.BagInfo[2].count = 40;
    EXPECT_TRUE(M::CheckCanBuyOneHero(30010));
}

TEST_F(EconomyTest, CheckAllHeroCanBuyTriesEveryCatalogueCloth) {
    M::listHeroClothUnlock = {30001};
    M::totalCoin = 5999;
    // The affordable cloth comes last, behind an owned one and a season prize, so the check has to
    // go on past entries it turns down.
    M::listHeroCloth = {CharacterCloth(30001, {}), CharacterCloth(30004, {}), CharacterCloth(30002, {})};
    EXPECT_FALSE(M::CheckAllHeroCanBuy());
    M::totalCoin = 6000;  // 30002's price
    EXPECT_TRUE(M::CheckAllHeroCanBuy());
}

TEST_F(EconomyTest, CheckCanTryHeroWaitsForTheGameCountAndPicksTheHeroNotOwned) {
    M::listHeroClothUnlock = {30001, 30005};
    M::tryCount = 1;  // needs 3 games
    M::currentGameCount = 2;
    // Two games are one too few, and a refused check must leave the pick at -1.
    EXPECT_FALSE(M::CheckCanTryHero());
    EXPECT_EQ(M::randomHero, -1);
    M::currentGameCount = 3;
    EXPECT_TRUE(M::CheckCanTryHero());
    // The pick is an index, not a hero id: 0 stands for 30005 and 1 for 30003. As 30005 is owned,
    // only 1 is left.
    EXPECT_EQ(M::randomHero, 1);  // hero 30003
    EXPECT_EQ(Saved("randomHero"), "1");

    // Cleared so that the 0 expected below has to come from this call.
    M::randomHero = -1;
    M::listHeroClothUnlock = {30003};
    EXPECT_TRUE(M::CheckCanTryHero());
    EXPECT_EQ(M::randomHero, 0);  // hero 30005

    // Neither trial hero is owned, so either index is a right answer and the test accepts both.
    M::listHeroClothUnlock = {30001};
    M::randomHero = -1;
    EXPECT_TRUE(M::CheckCanTryHero());
    EXPECT_TRUE(M::randomHero == 0 || M::randomHero == 1);

    // With both trial heroes owned there is nothing left to offer, although enough games have been
    // played.
    M::listHeroClothUnlock = {30003, 30005};
    EXPECT_FALSE(M::CheckCanTryHero());
}

TEST_F(EconomyTest, ATryCountOutsideTheGameCountListOffersNoTrial) {
    // So many games leave the try count itself as the reason for the refusal.
    M::currentGameCount = 1000;
    for (const int tries : {-1, 5, 1000}) {
        M::tryCount = tries;
        EXPECT_FALSE(M::CheckCanTryHero()) << tries;
        EXPECT_EQ(M::randomHero, -1);
    }
}

class EconomyClockTest : public EconomyTest {
protected:
    // The base setup still has to run, as it loads the tables and creates the cloud save. With the
    // zone set to UTC, the hours given to At are also the local hours.
    void SetUp() override {
        EconomyTest::SetUp();
        sandbox.Driver().SetTimeZone("UTC");
    }
    // 2026-03-10 at the given time, UTC.
    void At(int hour, int minute, int second) {
        constexpr std::int64_t kMidnight = 1773100800000;  // 2026-03-10T00:00:00Z
        // The time of day becomes seconds and then milliseconds: 12:00:00 is 43200 seconds, so
        // 43,200,000 is added to midnight.
        sandbox.Driver().SetWallClockUtcMs(kMidnight + ((hour * 60 + minute) * 60 + second) * 1000LL);
    }
};

TEST_F(EconomyClockTest, TheEventWindowsOpenAtTheirHoursAndCountDownToTheirEnds) {
    struct Case {
        int hour, minute, second;
        bool active;
        const char* countDown;
    };
    // A window includes its first second but not its last hour mark: 10:00:00 is open with five
    // full hours left, and 15:00:00 is shut. At 17:30 the count runs to 21:00, and a shut window
    // gives an empty text.
    const std::vector<Case> cases = {
        {9, 59, 59, false, ""},         {10, 0, 0, true, "05:00:00"}, {14, 59, 59, true, "00:00:01"},
        {15, 0, 0, false, ""},          {16, 0, 0, false, ""},        {17, 30, 0, true, "03:30:00"},
        {21, 0, 0, false, ""},
    };
    for (const Case& c : cases) {
        At(c.hour, c.minute, c.second);
        EXPECT_EQ(M::CheckBeItemActive(), c.active) << c.hour << ":" << c.minute;
        EXPECT_EQ(M::GetActiveCountDown(), c.countDown) << c.hour << ":" << c.minute;
    }
}

TEST_F(EconomyClockTest, TheFreeSpinAndTheChestBoxesWaitForTheirTimers) {
    At(12, 0, 0);
    const std::int64_t now = Util::GetCurrentTimeStamp();
    EXPECT_TRUE(M::CheckBoxRed());  // fresh profile: no box ever opened
    EXPECT_TRUE(M::CheckTurntable());

    // One unit short of the full wait, so the spin is still refused. The exact wait is enough two
    // lines on.
    M::lastFreeTime = now - M::freeTurntableTime + 1;
    EXPECT_FALSE(M::CheckTurntable());
    M::lastFreeTime = now - M::freeTurntableTime;
    EXPECT_TRUE(M::CheckTurntable());

    // Opening the free box a moment ago closes that way to a yes, so the next answers depend on
    // the won box alone.
    M::lastOpenFreeBoxTime = now - 1000;
    EXPECT_FALSE(M::CheckBoxRed());
    M::currentGameBoxCount = 1;  // a won box never opened
    EXPECT_TRUE(M::CheckBoxRed());
    M::lastOpenGameBoxTime = now - M::boxOpenTime + 1;
    EXPECT_FALSE(M::CheckBoxRed());
    M::lastOpenGameBoxTime = now - M::boxOpenTime;
    EXPECT_TRUE(M::CheckBoxRed());
    // Without a won box only the free box's timer can answer, and here it has just run out.
    M::currentGameBoxCount = 0;
    M::lastOpenFreeBoxTime = now - M::freeBoxOpenTime;
    EXPECT_TRUE(M::CheckBoxRed());
}

TEST_F(EconomyTest, CheckMissionRedAnswersForACompleteLetterWord) {
    M::listTextRequire = {"Q", "U", "I", "L"};
    // Three of the four letters are not enough; the L added below completes the word.
    M::listTextColect = {"Q", "U", "I"};
    EXPECT_FALSE(M::CheckMissionRed());
    M::listTextColect.push_back("L");
    EXPECT_TRUE(M::CheckMissionRed());
}

TEST_F(EconomyTest, CheckMissionRedAnswersForAFinishedMissionNotYetClaimed) {
    EXPECT_FALSE(M::CheckMissionRed());  // no mission manager
    auto& missions = sandbox.World().CreateObject("Missions").AddComponent<MissionManager>();
    EXPECT_FALSE(M::CheckMissionRed());  // no missions set up yet
    // Creates the mission set, which is optional and empty until now. Of its three entries only
    // the first is changed, and the untouched ones do not count as finished.
    missions.currentNewMission.emplace();
    missions.currentNewMission->NewMissionInfo.resize(3);
    missions.currentNewMission->NewMissionInfo[0].prog = -1;  // claimed
    EXPECT_FALSE(M::CheckMissionRed());
    // The finished mission is the last of the three, so the check must look beyond the claimed one
    // at the front.
    missions.currentNewMission->NewMissionInfo[2].prog = 1;
    EXPECT_TRUE(M::CheckMissionRed());
}

}  // namespace
}  // namespace qv
