#include "online/TournamentView.h"

#include "run/CurvedController.h"
#include "run/TerrainController.h"
#include "screens/PageMainGame.h"
#include "state/Modules.h"
#include "tests/support/game/GameSandbox.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"

#include <gtest/gtest.h>

#include <memory>

namespace qv {
namespace {

// The tournament page and the main page as the main scene lays them out: the page under
// "CamContent" of the main page root, its track, menu layer and animator, the top bar and the
// curved world.
class TournamentViewTest : public test::GameTest {
protected:
    void SetUp() override {
        engine::World& world = sandbox.World();
        Modules::containMainGame = &world.CreateObject("MainGame");
        engine::GameObject& content = world.CreateObject("CamContent", &Modules::containMainGame->transform());
        page = &content.AddComponent<PageMainGame>();
        auto controller = std::make_shared<engine::AnimatorController>("Page");
        controller->AddState("Menu", nullptr);
        for (const char* trigger : {"TriPlay", "TriReset"}) controller->AddTransition("Menu", "Menu", {.trigger = trigger});
        animator = &content.AddComponent<engine::Animator>(controller);
        terrain = &world.CreateObject("Terrain").AddComponent<TerrainController>();
        page->terrainController = terrain;
        page->containUIMenu = &world.CreateObject("UIMenu", &content.transform());
        Modules::containTopMenu = &world.CreateObject("TopMenu");
        curved = &world.CreateObject("Curved").AddComponent<CurvedController>();
        Modules::containTournament = &world.CreateObject("Tournament");
        view = &Modules::containTournament->AddComponent<TournamentView>();
        Modules::containMainGame->SetActive(false);
        Modules::beFreeReBorn = false;
    }

    PageMainGame* page = nullptr;
    engine::Animator* animator = nullptr;
    TerrainController* terrain = nullptr;
    CurvedController* curved = nullptr;
    TournamentView* view = nullptr;
};

TEST_F(TournamentViewTest, EnteringTheForestStartsARankedRunFromAFreshMenuState) {
    view->OnClickEnterForest(false);
    EXPECT_FALSE(Modules::containTournament->activeSelf());
    EXPECT_TRUE(Modules::containMainGame->activeSelf());
    EXPECT_EQ(Modules::gameType, GameType::Rank);
    EXPECT_EQ(curved->lastShape, CurvedController::Shape::Forest);
    EXPECT_EQ(page->resetGameCalls, 1);
    EXPECT_FALSE(page->lastResetChecksSevenDay);  // no pop-up queue before a ranked run
    EXPECT_EQ(terrain->enterForestCalls, 1);
    EXPECT_EQ(terrain->resetTerrainCalls, 1);  // the reset laid the menu track before the forest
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
    EXPECT_EQ(terrain->enterForestCalls, 1);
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
    EXPECT_EQ(curved->resetCurvedCalls, 0);

    Modules::containTournament->SetActive(true);
    Modules::statusGame = StatusGame::over;
    view->OnClickBack();
    EXPECT_EQ(curved->lastShape, CurvedController::Shape::MainRoad);
    EXPECT_EQ(page->resetGameCalls, 1);
    EXPECT_TRUE(page->lastResetChecksSevenDay);  // the menu state with the pop-up queue
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
}

}  // namespace
}  // namespace qv
