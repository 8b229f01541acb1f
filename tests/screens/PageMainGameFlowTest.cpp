#include "screens/PageMainGame.h"

#include "run/TerrainController.h"
#include "state/Modules.h"
#include "tests/support/game/GameSandbox.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

class PageMainGameFlowTest : public test::GameTest {
protected:
    void SetUp() override {
        engine::World& world = sandbox.World();
        page = &world.CreateObject("MainCamera").AddComponent<PageMainGame>();
        terrain = &world.CreateObject("Terrain").AddComponent<TerrainController>();
        page->terrainController = terrain;
        fade = &world.CreateObject("Fade").AddComponent<engine::Image>();
        fade->color = glm::vec4(1.0f, 1.0f, 1.0f, 0.0f);
        page->fadeImage = fade;
    }

    PageMainGame* page = nullptr;
    TerrainController* terrain = nullptr;
    engine::Image* fade = nullptr;
};

TEST_F(PageMainGameFlowTest, ThePitFadeCoversTheSwitchToThePitAndThenLetsTheRunPlayOn) {
    Modules::statusGame = StatusGame::enterPit;
    page->EnterBranchFade();
    sandbox.Driver().StepFor(0.05);
    EXPECT_EQ(terrain->enterPitCalls, 0);  // still fading out
    sandbox.Driver().StepFor(0.1);
    EXPECT_EQ(terrain->enterPitCalls, 1);
    EXPECT_FLOAT_EQ(fade->color.a, 1.0f);
    sandbox.Driver().StepFor(0.4);  // 0.5 s white hold
    EXPECT_EQ(Modules::statusGame, StatusGame::enterPit);
    sandbox.Driver().StepFor(0.3);  // the hold ends and the 0.1 s clearing runs
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_FLOAT_EQ(fade->color.a, 0.0f);
    EXPECT_EQ(terrain->enterPitCalls, 1);
}

TEST_F(PageMainGameFlowTest, AnUnfinishedChallengeShowsItsLettersForTwoSeconds) {
    engine::GameObject& panel = sandbox.World().CreateObject("PanelChallenge");
    engine::GameObject& content = sandbox.World().CreateObject("Content", &panel.transform());
    sandbox.World().CreateObject("Text", &content.transform()).AddComponent<engine::Text>();
    panel.SetActive(false);
    Modules::panelChallenge = &panel;
    Modules::listTextRequire = {"Q", "V"};
    Modules::listTextColect = {"Q", "V"};
    Modules::dataChallengeUse = "QV";
    page->ShowMissionsChallenge();
    EXPECT_FALSE(panel.activeSelf());  // the word is complete

    Modules::listTextColect = {"Q"};
    page->ShowMissionsChallenge();
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_EQ(content.transform().childCount(), 2);
    sandbox.Driver().StepFor(1.9);
    EXPECT_TRUE(panel.activeSelf());
    sandbox.Driver().StepFor(0.2);
    EXPECT_FALSE(panel.activeSelf());
}

}  // namespace
}  // namespace qv
