#pragma once
// The main scene "MainGame" as the game reaches it: the data tables, the segment and pickup pools
// built as the loading scene builds them, then the scene loaded and its Starts run, so the track is
// laid, the hero made in the cloth in use and the HUD's references handed to Modules. The tutorial
// is off (gameGuide "NO") unless a test switches it on before StartRun.
//
//     class ReviveTest : public qv::test::RunTest {};
//     TEST_F(ReviveTest, ...) { StartRun(); StepPhysics(10); ... Hero() ... Modules::statusGame ... }

#include "content/GameScenes.h"
#include "content/TrackContent.h"
#include "run/CreatePoolTerrains.h"
#include "run/EnemyController.h"
#include "run/HeroController.h"
#include "run/TerrainController.h"
#include "screens/PageMainGame.h"
#include "state/GameDatabase.h"
#include "state/Modules.h"

#include "tests/support/game/GameSandbox.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qv::test {

class RunTest : public GameTest {
protected:
    static constexpr double kStep = 0.02;  // one physics step per frame

    void SetUp() override {
        engine::World& world = World();
        world.paths().assetsDir = std::filesystem::path(QV_SOURCE_DIR) / "assets";
        Modules::gameGuide = "NO";
        GameScenes::Register(world);
        world.CreateObject("GameDatabase").AddComponent<GameDatabase>().Init();
        TrackContent::BuildPools(world, world.paths().assetsDir);
        ASSERT_TRUE(Modules::poolTerrains);
        Modules::poolTerrains->CallStart();
        Driver().StepFrames(Modules::poolTerrains->totalObject, kStep);  // one instance per physics step
        ASSERT_TRUE(world.LoadSceneNow(GameScenes::kMainScene));
        Driver().StepFrame();  // the scene's Starts: track laid, hero made
        page = world.FindObjectOfType<PageMainGame>();
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(Modules::mainCharacter) << "the main scene made no hero";
        ASSERT_NE(Modules::mainCharacter->GetComponent<HeroController>(), nullptr);
        ASSERT_TRUE(Modules::terrainController);
    }

    engine::World& World() { return sandbox.World(); }
    FrameDriver& Driver() { return sandbox.Driver(); }
    HeroController& Hero() { return *Modules::mainCharacter->GetComponent<HeroController>(); }
    TerrainController& Terrain() { return *Modules::terrainController; }
    PageMainGame& Page() { return *page; }
    EnemyController* Chaser() {
        engine::GameObject* chaser = page->createEnemyLeft.Get();
        return chaser ? chaser->GetComponent<EnemyController>() : nullptr;
    }

    // What the page's play button does for the run: the run HUD in place of the menu, the game in
    // play, the hero and the chaser starting to run.
    void StartRun() {
        if (engine::GameObject* menu = page->containUIMenu.Get()) menu->SetActive(false);
        if (engine::GameObject* play = page->containUIPlay.Get()) play->SetActive(true);
        Modules::statusGame = StatusGame::play;
        Hero().ReStart(true);
        if (EnemyController* chaser = Chaser()) chaser->ReStart(true);
    }

    void StepPhysics(int steps) { Driver().StepFrames(steps, kStep); }
    // Whole physics steps covering `seconds` (3 s is 150 steps).
    void StepSeconds(double seconds) { StepPhysics(static_cast<int>(seconds / kStep + 0.5)); }

    PageMainGame* page = nullptr;
};

}  // namespace qv::test
