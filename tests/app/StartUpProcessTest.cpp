// The executable's start-up as a player meets it: the program is run headless on a data folder
// of the test's own, and the preference store it leaves behind is read afterwards.
#include "state/LoadDataGame.h"
#include "state/SaveLoadData.h"

#include "tests/app/GameProcessFixture.h"

#include "engine/core/WallClock.h"
#include "engine/device/DeviceId.h"
#include "engine/device/Platform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

using namespace qv;

namespace {

namespace fs = std::filesystem;

class StartUpProcessTest : public qv::test::GameProcessFixture {
protected:
    // The copies are keyed by the device id the program stored in the folder.
    void UseTheProgramsDeviceId() {
        std::ifstream in(DataDir() / engine::DeviceId::kFileName);
        std::string id;
        in >> id;
        ASSERT_GE(id.size(), 8u);
        sandbox.UseDeviceId(id);
    }

    void ExpectStampedToday(const std::string& prefix) {
        const engine::LocalDate today = engine::WallClock().LocalNow();
        EXPECT_EQ(sandbox.Store().GetInt(prefix + "Year"), today.year) << prefix;
        EXPECT_EQ(sandbox.Store().GetInt(prefix + "Month"), today.month) << prefix;
        EXPECT_EQ(sandbox.Store().GetInt(prefix + "Day"), today.day) << prefix;
        for (const char* part : {"Hour", "Minute", "Second"}) EXPECT_TRUE(sandbox.Store().HasKey(prefix + part)) << prefix;
    }
};

TEST_F(StartUpProcessTest, AFreshFolderGetsTheNewProfileOnDiskAndOnlyTheFirstLaunchStampsTheCooldowns) {
    sandbox.CloseStore();
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(DataDir() / (std::string(engine::Platform::kPreferencesFile) + suffix));
    ASSERT_TRUE(RunGame(60));
    UseTheProgramsDeviceId();
    auto& store = sandbox.Store();

    EXPECT_EQ(store.GetInt(LoadDataGame::kLaunchCountKey), 1);
    ExpectStampedToday("GetSkis");
    ExpectStampedToday("GetKey");
    EXPECT_EQ(store.GetInt("SaveVersionCode"), 2);
    // What the profile load writes for a new player, each with a copy that verifies.
    const engine::LocalDate today = engine::WallClock().LocalNow();
    EXPECT_EQ(SaveLoadData::LoadData("SaveOldDay", true),
              std::to_string(today.day) + ";" + std::to_string(today.month) + ";" + std::to_string(today.year));
    EXPECT_EQ(SaveLoadData::LoadData("SaveCheckInviteFB", true), "5000");
    const std::string bag = SaveLoadData::LoadData("bag", true);
    EXPECT_NE(bag.find("BagInfo"), std::string::npos) << bag;
    EXPECT_NE(SaveLoadData::LoadData("mileState", true).find("MilestoneInfo"), std::string::npos);
    EXPECT_EQ(SaveLoadData::LoadData("myName", true).rfind("R.", 0), 0u);
    // Nothing the player owns is written before the player earns it: the balances read as their
    // defaults because they are absent.
    EXPECT_FALSE(store.HasKey("SaveCoin"));
    EXPECT_FALSE(store.HasKey("SaveScore"));

    // The second launch counts on and keeps the first stamps (the year moved back marks them).
    const int stampedYear = store.GetInt("GetKeyYear");
    store.SetInt("GetKeyYear", stampedYear - 1);
    store.SetInt("GetSkisYear", stampedYear - 1);
    ASSERT_TRUE(RunGame(5));
    EXPECT_EQ(sandbox.Store().GetInt(LoadDataGame::kLaunchCountKey), 2);
    EXPECT_EQ(sandbox.Store().GetInt("GetKeyYear"), stampedYear - 1);
    EXPECT_EQ(sandbox.Store().GetInt("GetSkisYear"), stampedYear - 1);
    EXPECT_EQ(SaveLoadData::LoadData("bag", true), bag);  // not rebuilt
}

TEST_F(StartUpProcessTest, AStoreOfAnOlderVersionLosesOnlyItsResumePoint) {
    WriteDeviceId();
    auto& store = sandbox.Store();
    store.SetInt("SaveVersionCode", 1);
    for (const char* key : {"SaveIndexTypeTerrain", "SaveIndexRunTerrain", "SavePointRunTerrain", "SaveCodeRunTerrain",
                            "SavePointHeroTerrain"}) {
        SaveLoadData::SaveData(key, "3", true);
    }
    SaveLoadData::SaveData("SaveCoin", "1234", true);
    store.SetInt(LoadDataGame::kLaunchCountKey, 1000);
    ASSERT_TRUE(RunGame(5));

    EXPECT_EQ(sandbox.Store().GetInt("SaveVersionCode"), 2);
    for (const char* key : {"SaveIndexTypeTerrain", "SaveIndexRunTerrain", "SavePointRunTerrain", "SaveCodeRunTerrain"}) {
        EXPECT_FALSE(sandbox.Store().HasKey(key)) << key;
        EXPECT_FALSE(sandbox.Store().HasKey(std::string(key) + "mh")) << key;
    }
    EXPECT_EQ(SaveLoadData::LoadData("SavePointHeroTerrain", true), "3");
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "1234");
    EXPECT_EQ(sandbox.Store().GetInt(LoadDataGame::kLaunchCountKey), 1000);
    EXPECT_FALSE(sandbox.Store().HasKey("GetKeyYear"));  // not a first launch
}

}  // namespace

TEST_F(StartUpProcessTest, AFreshFolderReachesTheMenuWithNothingWrongLogged) {
    sandbox.CloseStore();
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(DataDir() / (std::string(engine::Platform::kPreferencesFile) + suffix));
    ASSERT_TRUE(RunGame(400));
    std::ifstream in(RunOutput());
    std::stringstream text;
    text << in.rdbuf();
    const std::string log = text.str();
    EXPECT_NE(log.find("game state over -> menu"), std::string::npos) << log;
    EXPECT_EQ(log.find("[warning]"), std::string::npos) << log;
    EXPECT_EQ(log.find("[error]"), std::string::npos) << log;
    EXPECT_EQ(log.find("[critical]"), std::string::npos) << log;
}
