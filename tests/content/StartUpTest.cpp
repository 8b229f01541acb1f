// The game's start-up: the loading scene from launch to the main scene, and the launch count.
#include "content/GameScenes.h"

#include "run/CreatePoolTerrains.h"
#include "online/FirebaseManager.h"
#include "online/ServerSaveData.h"
#include "run/ListCharacterUse.h"
#include "state/LoadController.h"
#include "state/LoadDataGame.h"
#include "state/Modules.h"

#include "tests/support/game/GameSandbox.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace qv;

namespace {

class StartUpTest : public qv::test::GameTest {
protected:
    void SetUp() override { sandbox.World().paths().assetsDir = std::filesystem::path(QV_SOURCE_DIR) / "assets"; }
};

TEST_F(StartUpTest, LaunchRunsTheStartUpAndReachesTheMainSceneOnceThePoolIsBuilt) {
    auto& world = sandbox.World();
    const engine::log::Capture log;
    GameScenes::Register(world);
    ASSERT_TRUE(world.LoadSceneNow(GameScenes::kLoadingScene));

    // The creation of the scene already ran the start-up: first launch counted and stamped,
    // profile loaded, the backend wrapper made.
    EXPECT_EQ(sandbox.Store().GetInt(LoadDataGame::kLaunchCountKey), 1);
    EXPECT_TRUE(sandbox.Store().HasKey("GetSkisYear"));
    EXPECT_TRUE(sandbox.Store().HasKey("GetKeyYear"));
    ASSERT_NE(Modules::playFabManager, nullptr);
    ASSERT_TRUE(Modules::poolTerrains);
    EXPECT_TRUE(Modules::listResources);
    // Made with the tables, before the profile, and kept for the main scene.
    const ListCharacterUse* catalogue = world.FindObjectOfType<ListCharacterUse>(true);
    ASSERT_NE(catalogue, nullptr);
    EXPECT_FALSE(catalogue->characterCloths.empty());
    EXPECT_NE(ServerSaveData::Instance(), nullptr);
    EXPECT_NE(FirebaseManager::Instance(), nullptr);

    // 1 s before the build starts, one instance per physics step, polls every 0.02 s: give it the
    // whole pool's worth of frames plus slack, and stop as soon as the scene changed.
    const int limit = Modules::poolTerrains->totalObject * 2 + 200;
    int frames = 0;
    for (; frames < limit && world.activeSceneName() != GameScenes::kMainScene; ++frames) {
        sandbox.Driver().StepFrames(1, 0.02);
    }
    ASSERT_EQ(world.activeSceneName(), GameScenes::kMainScene) << "after " << frames << " frames";
    ASSERT_TRUE(Modules::poolTerrains);  // kept across the load
    EXPECT_FLOAT_EQ(Modules::poolTerrains->GetPercent(), 1.0f);
    EXPECT_TRUE(Modules::listResources);
    sandbox.Driver().StepFrame();  // the main scene's Starts
    EXPECT_TRUE(Modules::terrainController);
    EXPECT_EQ(world.FindObjectOfType<ListCharacterUse>(true), catalogue) << "the catalogue is built once";
    EXPECT_NE(ServerSaveData::Instance(), nullptr);
    EXPECT_NE(FirebaseManager::Instance(), nullptr);
    EXPECT_FALSE(log.Contains("no hero model"));
}

TEST_F(StartUpTest, LaunchCountRisesToAThousandAndOnlyTheFirstLaunchStampsTheCooldowns) {
    const struct {
        int stored;  // -1: no key yet
        int after;
        bool stamps;
    } cases[] = {{-1, 1, true}, {1, 2, false}, {999, 1000, false}, {1000, 1000, false}, {5000, 1000, false}};
    for (const auto& c : cases) {
        sandbox.Store().DeleteAll();
        if (c.stored >= 0) sandbox.Store().SetInt(LoadDataGame::kLaunchCountKey, c.stored);
        LoadDataGame::CountLaunch();
        EXPECT_EQ(Modules::totalUseGame, c.after) << c.stored;
        EXPECT_EQ(sandbox.Store().GetInt(LoadDataGame::kLaunchCountKey), c.after) << c.stored;
        EXPECT_EQ(sandbox.Store().HasKey("GetSkisSecond"), c.stamps) << c.stored;
        EXPECT_EQ(sandbox.Store().HasKey("GetKeySecond"), c.stamps) << c.stored;
    }
}

TEST_F(StartUpTest, TheSecondLaunchInAFreshProcessKeepsTheFirstStamps) {
    LoadDataGame::CountLaunch();
    const int stampedYear = sandbox.Store().GetInt("GetKeyYear");
    sandbox.Store().SetInt("GetKeyYear", stampedYear - 1);  // marks the first stamp
    sandbox.ReopenStore();
    LoadDataGame::CountLaunch();
    EXPECT_EQ(sandbox.Store().GetInt(LoadDataGame::kLaunchCountKey), 2);
    EXPECT_EQ(sandbox.Store().GetInt("GetKeyYear"), stampedYear - 1);
}

TEST_F(StartUpTest, TheLoadingDotsStepEveryTwentyPolls) {
    auto& world = sandbox.World();
    auto& controller = world.CreateObject("LoadController").AddComponent<LoadController>();
    auto& text = world.CreateObject("Loading").AddComponent<engine::Text>();
    controller.loading = &text;
    // 0.02 added per poll reaches 0.4 on the 20th poll, so the form after poll n is (n / 20) % 4.
    const struct {
        int polls;
        const char* shown;
    } cases[] = {{1, "Loading"}, {19, "Loading"}, {20, "Loading."}, {40, "Loading.."}, {60, "Loading..."}, {79, "Loading..."}, {80, "Loading"}, {100, "Loading."}};
    int done = 0;
    for (const auto& c : cases) {
        for (; done < c.polls; ++done) controller.CheckProgress();
        EXPECT_EQ(text.text, c.shown) << c.polls;
    }
}

}  // namespace
