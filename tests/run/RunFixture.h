#pragma once
// The main scene "MainGame" as the game reaches it: the data tables, the segment and pickup pools
// built as the loading scene builds them, then the scene loaded and its Starts run, so the track is
// laid, the hero made in the cloth in use and the HUD's references handed to Modules. The tutorial
// is off (gameGuide "NO") unless a test switches it on before StartRun.
//
//     class ReviveTest : public qv::test::RunTest {};
//     TEST_F(ReviveTest, ...) { StartRun(); StepPhysics(10); ... Hero() ... Modules::statusGame ... }

#include "run/EnemyController.h"
#include "run/HeroController.h"
#include "run/TerrainController.h"
#include "screens/PageMainGame.h"
#include "state/Modules.h"

#include "tests/support/game/GameSandbox.h"
#include "tests/support/game/MainGameScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace qv::test {

class RunTest : public GameTest {
protected:
    static constexpr double kStep = MainGameScene::kStep;

    void SetUp() override {
        Modules::gameGuide = "NO";
        std::string problem;
        page = MainGameScene::Build(Driver(), std::filesystem::path(QV_SOURCE_DIR) / "assets", problem);
        ASSERT_NE(page, nullptr) << problem;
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

    // What the page's play button does for the run (MainGameScene::StartRun).
    void StartRun() { MainGameScene::StartRun(*page); }

    void StepPhysics(int steps) { Driver().StepFrames(steps, kStep); }
    // Whole physics steps covering `seconds` (3 s is 150 steps).
    void StepSeconds(double seconds) { StepPhysics(static_cast<int>(seconds / kStep + 0.5)); }

    PageMainGame* page = nullptr;
};

}  // namespace qv::test
