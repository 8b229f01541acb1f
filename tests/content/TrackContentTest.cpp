// The track put into the loading and main scenes as the game starts them.
#include "content/TrackContent.h"

#include "run/CreatePoolTerrains.h"
#include "run/CurvedController.h"
#include "run/HighItemsController.h"
#include "run/TerrainController.h"
#include "state/Modules.h"

#include "tests/support/game/GameSandbox.h"

#include <gtest/gtest.h>

using namespace qv;

namespace {

// Registers a loading and a main scene whose callbacks call TrackContent, then moves from one to
// the other as the game does. The terrain pool has to be full before the change, and a frame has
// to run after it so that the terrain controller exists when the row is laid.
class TrackContentTest : public qv::test::GameTest {};

TEST_F(TrackContentTest, PoolsSurviveTheSceneChangeAndTheMainSceneLaysTheRow) {
    const auto assets = std::filesystem::path(QV_SOURCE_DIR) / "assets";
    auto& world = sandbox.World();
    // The callbacks hold the assets path by reference and run when their scene is loaded, so the
    // local must outlive both loads.
    world.RegisterScene("Loading", [&](engine::World& w) { TrackContent::BuildPools(w, assets); });
    world.RegisterScene("MainGame", [&](engine::World& w) {
        TrackContent::AddToMainScene(w, w.CreateObject("MainCamera"), assets);
    });
    ASSERT_TRUE(world.LoadSceneNow("Loading"));
    ASSERT_TRUE(Modules::poolTerrains && Modules::poolOthers);
    Modules::poolTerrains->CallStart();
    // One frame per pooled object is enough to bring GetPercent to 1.
    sandbox.Driver().StepFrames(Modules::poolTerrains->totalObject, 0.02);
    ASSERT_FLOAT_EQ(Modules::poolTerrains->GetPercent(), 1.0f);
    ASSERT_TRUE(world.LoadSceneNow("MainGame"));
    EXPECT_TRUE(Modules::poolTerrains);  // kept across the load
    EXPECT_NE(HighItemsController::Instance(), nullptr);
    sandbox.Driver().StepFrame();  // Starts
    ASSERT_TRUE(Modules::terrainController);
    EXPECT_EQ(Modules::terrainController->numEditSpeed, 36.0f);
    Modules::gameGuide = "NO";
    Modules::terrainController->ResetTerrain();
    // The row is counted only after ResetTerrain, which lays it.
    EXPECT_EQ(static_cast<int>(Modules::terrainController->listShowTerrain.size()), 6);
    ASSERT_NE(CurvedController::Instance(), nullptr);
    EXPECT_TRUE(CurvedController::Instance()->myCurved);
}

}  // namespace
