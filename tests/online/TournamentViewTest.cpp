#include "online/TournamentView.h"

#include "run/CurvedController.h"
#include "run/TerrainController.h"
#include "screens/PageMainGame.h"
#include "state/Modules.h"
#include "tests/support/game/GameSandbox.h"
#include "tests/support/game/MainGameScene.h"

#include "engine/animation/Animator.h"
#include "engine/render/CurvedWorldController.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qv {
namespace {

// The tournament page and the main page as the main scene lays them out: the page on the main
// camera below "CamContent" of the main page root, with the camera's animator, its track and menu
// layer, the top bar and the curved world.
class TournamentViewTest : public test::GameTest {
protected:
    void SetUp() override {
        engine::World& world = sandbox.World();
        page = &test::MainGameScene::BuildMainRoot(world, std::filesystem::path(QV_SOURCE_DIR) / "assets");
        animator = page->GetComponent<engine::Animator>();
        ASSERT_NE(animator, nullptr);
        terrain = &world.CreateObject("Terrain").AddComponent<TerrainController>();
        page->terrainController = terrain;
        page->containUIMenu = &world.CreateObject("UIMenu", &Modules::containMainGame->transform());
        Modules::containTopMenu = &world.CreateObject("TopMenu");
        engine::GameObject& curvedObject = world.CreateObject("Curved");
        bend = &curvedObject.AddComponent<engine::CurvedWorldController>();
        curved = &curvedObject.AddComponent<CurvedController>();
        curved->myCurved = bend;
        Modules::containTournament = &world.CreateObject("Tournament");
        view = &Modules::containTournament->AddComponent<TournamentView>();
        sandbox.Driver().StepFrame();  // the main page's Start: its first menu state
        page->resetGameCalls = 0;  // that first reset is the page's own, not the tournament's
        Modules::containMainGame->SetActive(false);
        Modules::beFreeReBorn = false;
    }

    PageMainGame* page = nullptr;
    engine::Animator* animator = nullptr;
    TerrainController* terrain = nullptr;
    CurvedController* curved = nullptr;
    engine::CurvedWorldController* bend = nullptr;
    TournamentView* view = nullptr;
};

TEST_F(TournamentViewTest, EnteringTheForestStartsARankedRunFromAFreshMenuState) {
    view->OnClickEnterForest(false);
    EXPECT_FALSE(Modules::containTournament->activeSelf());
    EXPECT_TRUE(Modules::containMainGame->activeSelf());
    EXPECT_EQ(Modules::gameType, GameType::Rank);
    EXPECT_EQ(bend->bend(), (engine::CurvedWorldBend{0.8f, 0.0f, 20.0f, 0.0f}));  // the forest's shape
    EXPECT_EQ(page->resetGameCalls, 1);
    EXPECT_FALSE(page->lastResetChecksSevenDay);  // no pop-up queue before a ranked run
    // The forest is entered after the reset laid the menu track: the forest's resume scene is
    // the reset's scene 0 and the row is the forest's.
    EXPECT_EQ(terrain->indexScenesNow, TerrainController::kForestScene);
    EXPECT_EQ(terrain->oldIndexScenesNow, 0);
    EXPECT_TRUE(Modules::beFreeReBorn);
    EXPECT_TRUE(animator->IsTriggerSet("TriPlay"));
    // The reset shows the menu and the top bar; the run start hides them again afterwards.
    EXPECT_FALSE(page->containUIMenu->activeSelf());
    EXPECT_FALSE(Modules::containTopMenu->activeSelf());
    EXPECT_EQ(page->heroSkillCalls, 1);
    EXPECT_EQ(page->skisSkillCalls, 1);
    EXPECT_EQ(page->passScoreListType, GameType::Rank);
}

TEST_F(TournamentViewTest, ATrialHeroEntryKeepsTheHeroTheCallerSetUp) {
    engine::GameObject& trial = sandbox.World().CreateObject("TrialHero");
    Modules::mainCharacter = &trial;
    view->OnClickEnterForest(true);
    sandbox.Driver().StepFrame();
    EXPECT_EQ(page->resetGameCalls, 0);
    EXPECT_EQ(Modules::mainCharacter.Get(), &trial);
    EXPECT_EQ(terrain->indexScenesNow, TerrainController::kForestScene);
    EXPECT_EQ(Modules::gameType, GameType::Rank);
}

TEST_F(TournamentViewTest, EnteringWithoutCurvedWorldOrMainPageStillSwitchesTheState) {
    sandbox.World().Destroy(curved->gameObject());
    sandbox.World().Destroy(page->gameObject());
    sandbox.Driver().StepFrame();
    view->OnClickEnterForest(false);
    EXPECT_EQ(Modules::gameType, GameType::Rank);
    EXPECT_TRUE(Modules::beFreeReBorn);
    EXPECT_TRUE(Modules::containMainGame->activeSelf());
}

TEST_F(TournamentViewTest, GoingBackResetsTheMainPageOnlyAfterAGameOver) {
    Modules::statusGame = StatusGame::menu;
    view->OnClickBack();
    EXPECT_FALSE(Modules::containTournament->activeSelf());
    EXPECT_TRUE(Modules::containMainGame->activeSelf());
    EXPECT_EQ(page->resetGameCalls, 0);
    EXPECT_EQ(bend->bend(), engine::CurvedWorldBend{});  // untouched

    Modules::containTournament->SetActive(true);
    Modules::statusGame = StatusGame::over;
    view->OnClickBack();
    EXPECT_EQ(bend->bend(), (engine::CurvedWorldBend{-1.0f, 0.0f, 0.0f, 0.0f}));  // the main road's shape
    EXPECT_EQ(page->resetGameCalls, 1);
    EXPECT_TRUE(page->lastResetChecksSevenDay);  // the menu state with the pop-up queue
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
}

}  // namespace
}  // namespace qv
