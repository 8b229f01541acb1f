// What the profile keeps in the shape of a table (the bag, the milestone claims) must survive a
// start on tables that fell back to nothing: an override without rows, an assets folder that is
// missing, empty or wrong, and a store file that cannot be written. The store is dumped before and
// after such a start and must be the same, key for key.

#include "state/AllLanguages.h"
#include "state/GameDatabase.h"
#include "state/GameHost.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "tests/support/TmpfsMount.h"
#include "tests/support/game/GameSandbox.h"

#include "engine/core/Log.h"
#include "engine/json/Json.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <string>

namespace qv {
namespace {

namespace fs = std::filesystem;

// 2026-03-14 15:09:26 UTC: every start of a test falls on the same day, so only the fault under
// test could change the store.
constexpr std::int64_t kNowUtcMs = 1'773'500'966'000;
constexpr int kSeason = 3;

fs::path PackagedAssets() { return fs::path(QV_SOURCE_DIR) / "assets"; }

// Every key of the store file with its value, as a fresh process would read them.
std::map<std::string, std::string> Dump(const fs::path& file) {
    const engine::PreferenceStore store(file);
    std::map<std::string, std::string> dump;
    constexpr const char* kNotText = "\x01(not text)";
    for (const std::string& key : store.Keys()) {
        const std::string text = store.GetString(key, kNotText);
        dump[key] = text == kNotText ? "int " + std::to_string(store.GetInt(key)) : "text " + text;
    }
    return dump;
}

// The packaged table `name` with its rows taken out, wrapper keys kept.
std::string WithoutRows(const std::string& name) {
    nlohmann::json table = nlohmann::json::parse(test::ReadFile(PackagedAssets() / "json" / (name + ".json")));
    for (auto& family : table[name]) {
        for (auto& rows : family) {
            if (rows.is_array()) rows = nlohmann::json::array();
        }
    }
    return table.dump();
}

class StoredProgressTest : public test::GameTest {
protected:
    void SetUp() override {
        AllLanguages::Load(PackagedAssets(), Modules::coinBonusInvite);
        sandbox.Driver().SetTimeZone("UTC");
        sandbox.Driver().SetWallClockUtcMs(kNowUtcMs);
        database = &sandbox.World().CreateObject("GameDatabase").AddComponent<GameDatabase>();
        GameDatabase::SetInstance(database);
        fs::create_directories(data / "json");
        folders.assetsDir = PackagedAssets();
        folders.dataDir = data;
    }

    // One start: the tables, then the profile, as a new process loads them.
    void Start() {
        Modules::ResetToStaticDefaults();
        sandbox.UseDeviceId(std::string(test::GameSandbox::kDeviceId));
        Modules::SeasonVersion = kSeason;
        database->Init(folders);
        Modules::LoadDataSave();
    }

    // A player who has played: coins, a bag count and claimed milestones, all stored.
    void MakeProgress() {
        Start();
        ASSERT_FALSE(Modules::mileState.MilestoneInfo.empty());
        ASSERT_FALSE(Modules::bag.BagInfo.empty());
        Modules::totalCoin = 4321;
        Modules::SaveCoin();
        Modules::bag.BagInfo.front().count = 17;
        Modules::SaveBagData();
        Modules::mileState.MilestoneInfo[0].normalState = 1;
        Modules::mileState.MilestoneInfo[0].vipState = 1;
        SaveLoadData::SaveData("mileState", engine::json::ToJson(Modules::mileState), true);
        Start();  // a start on sound tables leaves this profile as it is
    }

    void ExpectProgressPlayed() const {
        EXPECT_EQ(Modules::totalCoin, 4321);
        ASSERT_FALSE(Modules::mileState.MilestoneInfo.empty());
        EXPECT_EQ(Modules::mileState.MilestoneInfo[0].normalState, 1);
        EXPECT_EQ(Modules::mileState.MilestoneInfo[0].vipState, 1);
    }

    fs::path data = sandbox.StoreFile().parent_path() / "data";
    engine::AppPaths folders;
    GameDatabase* database = nullptr;
};

TEST_F(StoredProgressTest, AnOverrideWithoutRowsIsBrokenAndTheStoredProfileStaysAsItWas) {
    MakeProgress();
    const auto before = Dump(sandbox.StoreFile());
    for (const std::string_view table : GameDatabase::kTableNames) {
        const std::string name(table);
        test::WriteFile(data / "json" / (name + ".json"), WithoutRows(name));
        const engine::log::Capture capture;
        Start();
        EXPECT_TRUE(capture.Contains("override json/" + name)) << name;
        EXPECT_TRUE(capture.Contains("has no rows; using the packaged table")) << name;
        EXPECT_EQ(Dump(sandbox.StoreFile()), before) << name;
        ExpectProgressPlayed();
        fs::remove(data / "json" / (name + ".json"));
    }
    // All of them at once, as one folder of empty overrides would have them.
    for (const std::string_view table : GameDatabase::kTableNames) {
        test::WriteFile(data / "json" / (std::string(table) + ".json"), WithoutRows(std::string(table)));
    }
    Start();
    EXPECT_FALSE(database->milestone.MilestoneInfo.empty());
    EXPECT_FALSE(database->bag.BagInfo.empty());
    EXPECT_EQ(Dump(sandbox.StoreFile()), before);
}

TEST_F(StoredProgressTest, TablesThatFellBackToNothingRewriteNoStoredValue) {
    MakeProgress();
    const auto before = Dump(sandbox.StoreFile());
    const test::TempFolder empty;
    const std::map<std::string, fs::path> assetFolders = {
        {"empty", empty.Path()},
        {"missing", empty / "no-such-folder"},
        {"wrong", fs::path(QV_SOURCE_DIR)},  // the source tree, not its assets
    };
    for (const auto& [what, folder] : assetFolders) {
        EXPECT_FALSE(GameDatabase::HasPackagedTables(folder)) << what;
        folders.assetsDir = folder;
        Start();
        EXPECT_TRUE(database->milestone.MilestoneInfo.empty()) << what;
        EXPECT_EQ(Dump(sandbox.StoreFile()), before) << what;
        ExpectProgressPlayed();
    }
    EXPECT_TRUE(GameDatabase::HasPackagedTables(PackagedAssets()));
}

TEST_F(StoredProgressTest, ANewPlayerOnEmptyTablesGetsNoBagOrMilestoneCopyStored) {
    const test::TempFolder empty;
    folders.assetsDir = empty.Path();
    Start();
    EXPECT_FALSE(sandbox.Store().HasKey("bag"));
    EXPECT_FALSE(sandbox.Store().HasKey("mileState"));
    // The next start on the real tables builds both.
    folders.assetsDir = PackagedAssets();
    Start();
    EXPECT_FALSE(SaveLoadData::LoadData("bag", true).empty());
    EXPECT_FALSE(SaveLoadData::LoadData("mileState", true).empty());
}

// A data folder that cannot be written: the stored profile is played and nothing of it is lost.
class UnwritableProfileTest : public StoredProgressTest, public ::testing::WithParamInterface<bool> {};

TEST_P(UnwritableProfileTest, PlaysOnTheStoredProfileAndLosesNothing) {
    test::TmpfsMount disk(512 * 1024);
    if (!disk.Mounted()) GTEST_SKIP() << "a tmpfs cannot be mounted here";
    const fs::path file = disk / "preferences.sqlite";
    auto store = std::make_unique<engine::PreferenceStore>(file);
    GameHost::BindStore(store.get());
    MakeProgress();
    store.reset();
    const auto before = Dump(file);

    const bool readOnlyFolder = GetParam();
    ASSERT_TRUE(readOnlyFolder ? disk.SetReadOnly(true) : disk.Fill());
    store = std::make_unique<engine::PreferenceStore>(file);
    GameHost::BindStore(store.get());
    Start();
    ExpectProgressPlayed();
    Modules::totalCoin += 100;  // earned this session, kept in memory
    Modules::SaveCoin();
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "4421");
    GameHost::BindStore(&sandbox.Store());
    store.reset();

    disk.RemoveFiller();
    disk.SetReadOnly(false);
    EXPECT_EQ(Dump(file), before);
}

INSTANTIATE_TEST_SUITE_P(Disk, UnwritableProfileTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "ReadOnlyFolder" : "FullDisk"; });

}  // namespace
}  // namespace qv
