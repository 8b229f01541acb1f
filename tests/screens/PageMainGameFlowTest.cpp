/*
 * Drives the main page in a small world built by hand rather than in the real scene. The fixture
 * wires a page to a terrain controller and a clear fade image, then steps one frame so that the
 * page starts with both in place. From there a test fills the static Modules state that the page
 * reads, calls one of its methods and steps the sandbox's clock to see the timed effects. Other
 * objects a path needs, such as hero models, a track pool or a challenge panel, are made by the
 * test itself.
 */
#include "screens/PageMainGame.h"

#include "run/ChangeHeightFog.h"
#include "run/CharacterCloth.h"
#include "run/CreatePoolTerrains.h"
#include "run/ShadowFixed.h"
#include "run/TerrainController.h"
#include "run/TerrainInformation.h"
#include "state/Modules.h"
#include "tests/support/game/GameSandbox.h"

#include "engine/render/RenderSettings.h"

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
        // White but fully transparent, so any cover seen later comes from the fade raising the
        // alpha.
        fade->color = glm::vec4(1.0f, 1.0f, 1.0f, 0.0f);
        page->fadeImage = fade;
        sandbox.Driver().StepFrame();  // the page's Start: its first menu state
    }

    PageMainGame* page = nullptr;
    TerrainController* terrain = nullptr;
    engine::Image* fade = nullptr;
};

// The checks fall at 0.05, 0.15, 0.55 and 0.85 s. The white hold begins between the first two, so
// it ends by 0.65 s and the clearing by 0.75 s, before the last check.
TEST_F(PageMainGameFlowTest, ThePitFadeCoversTheSwitchToThePitAndThenLetsTheRunPlayOn) {
    Modules::statusGame = StatusGame::enterPit;
    page->EnterBranchFade();
    sandbox.Driver().StepFor(0.05);
    EXPECT_NE(terrain->indexScenesNow, TerrainController::kPitScene);  // still fading out
    sandbox.Driver().StepFor(0.1);
    // The scene may change just while the screen is covered, so the new scene and full alpha are
    // checked at the same moment.
    EXPECT_EQ(terrain->indexScenesNow, TerrainController::kPitScene);
    EXPECT_EQ(Modules::gameBranch, GameBranch::Pit);
    EXPECT_FLOAT_EQ(fade->color.a, 1.0f);
    sandbox.Driver().StepFor(0.4);  // 0.5 s white hold
    EXPECT_EQ(Modules::statusGame, StatusGame::enterPit);
    sandbox.Driver().StepFor(0.3);  // the hold ends and the 0.1 s clearing runs
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_FLOAT_EQ(fade->color.a, 0.0f);
}

TEST_F(PageMainGameFlowTest, AnUnfinishedChallengeShowsItsLettersForTwoSeconds) {
    engine::GameObject& panel = sandbox.World().CreateObject("PanelChallenge");
    engine::GameObject& content = sandbox.World().CreateObject("Content", &panel.transform());
    // The panel's content starts with one text, which the letters are built from.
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
    // Two is the number of required letters, not of collected ones, so the missing "V" has a place
    // of its own too. It also shows that the starting text does not remain as a third child.
    EXPECT_EQ(content.transform().childCount(), 2);
    // 1.9 s and then 2.1 s bracket the two seconds on show.
    sandbox.Driver().StepFor(1.9);
    EXPECT_TRUE(panel.activeSelf());
    sandbox.Driver().StepFor(0.2);
    EXPECT_FALSE(panel.activeSelf());
}

TEST_F(PageMainGameFlowTest, TheMenuResetRebuildsTheHeroOfTheChosenClothAndPlacesThePoliceCarOnce) {
    engine::World& world = sandbox.World();
    Modules::containMainGame = &world.CreateObject("MainGame");
    engine::GameObject& own = world.CreateObject("Hero30001");
    engine::GameObject& trial = world.CreateObject("Hero30004");
    Modules::listHeroCloth = {{30001, &own}, {30004, &trial}};
    Modules::currentUseCloth = 30001;
    // Sets the ground height for the menu: the hero is expected 0.3 above it, at 2.3, and the
    // police car right on it, at 2.0, although its own point has a height of 0.
    Modules::pointHeroTerrain = 2.0f;
    // A pool with the two main-road halls: the menu reset lays scene 0's ("A00") first.
    CreatePoolTerrains* pool = nullptr;
    {
        engine::World::CreationBatch batch(world);
        engine::GameObject& templates = world.CreateObject("Templates");
        // The halls are templates to copy from, so their parent is inactive and they do not act as
        // track themselves.
        templates.SetActive(false);
        pool = &world.CreateObject("PoolTerrains").AddComponent<CreatePoolTerrains>();
        // Scene 0's hall comes second on purpose: a reset that simply took the first template
        // would lay "C00" and fail the segment check.
        for (const char* code : {"C00", "A00"}) {
            engine::GameObject& hall = world.CreateObject(code, &templates.transform());
            hall.AddComponent<TerrainInformation>().codeTerrain = code;
            pool->listTypeTerrain.emplace_back(hall);
        }
    }
    terrain->poolTerrains = pool;
    terrain->listIndexScenesNormal = {0};
    // Index 1 matches the place of "A00" in the template list. The pool is read here, after the
    // creation batch has closed.
    engine::GameObject& segment = *pool->defaultHall[1];
    page->policeCar = &world.CreateObject("PoliceCar");
    page->pointPoliceCar = {1.0f, 0.0f, -8.0f};
    Modules::statusGame = StatusGame::over;

    page->ResetGame(true, 30004);  // a trial hero
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
    EXPECT_EQ(terrain->listShowTerrain.front().Get(), &segment);  // the track was laid for the menu
    EXPECT_EQ(Modules::videoTryHero, 30004);
    engine::GameObject* hero = Modules::mainCharacter.Get();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->name(), "Hero30004(Clone)");
    EXPECT_EQ(hero->transform().parent(), &Modules::containMainGame->transform());
    EXPECT_NEAR(hero->transform().position().y, 2.3f, 1e-4f);  // pointHeroTerrain + 0.3
    ASSERT_NE(page->carPolice.Get(), nullptr);
    EXPECT_EQ(page->carPolice->transform().parent(), &segment.transform());
    EXPECT_NEAR(page->carPolice->transform().position().y, 2.0f, 1e-4f);

    // The reference turns null once its object is destroyed, which a plain pointer could not tell.
    // The frame after the reset lets the removal take effect.
    engine::Ref<engine::GameObject> previous = hero;
    engine::GameObject* car = page->carPolice.Get();
    page->ResetGame(true, 0);  // the player's own cloth again
    sandbox.Driver().StepFrame();
    EXPECT_EQ(previous.Get(), nullptr);
    ASSERT_NE(Modules::mainCharacter.Get(), nullptr);
    EXPECT_EQ(Modules::mainCharacter->name(), "Hero30001(Clone)");
    EXPECT_EQ(page->carPolice.Get(), car);  // made once
}

TEST_F(PageMainGameFlowTest, TheMenuResetClearsTheBalloonFogAndTheOldHerosShadow) {
    engine::World& world = sandbox.World();
    Modules::containMainGame = &world.CreateObject("MainGame");
    Modules::containHighScore = &world.CreateObject("HighScore");
    engine::GameObject& model = world.CreateObject("Hero30001");
    // The clone made by the reset brings its own copy of this component, which is fetched from the
    // hero below.
    model.AddComponent<ShadowFixed>();
    Modules::listHeroCloth = {{30001, &model}};
    auto& fog = page->gameObject().AddComponent<ChangeHeightFog>();
    fog.matBGFakeCity = std::make_shared<engine::Material>("FakeCity");
    fog.matBGFakeCity->color.a = 0.2f;
    // Start distance 5 and alpha 0.2 both differ from the menu's 70 and 1, so a reset that skipped
    // either would show.
    engine::RenderSettings::Of(world).fog.startDistance = 5.0f;  // thinned in the balloon

    page->ResetGame(true, 0);
    EXPECT_EQ(engine::RenderSettings::Of(world).fog.startDistance, 70.0f);
    EXPECT_EQ(fog.matBGFakeCity->color.a, 1.0f);
    EXPECT_FALSE(fog.enabled());

    ShadowFixed* shadow = Modules::mainCharacter->GetComponent<ShadowFixed>();
    ASSERT_NE(shadow, nullptr);
    engine::GameObject& blob = world.CreateObject("Blob");
    // The blob hangs under the main game object and not under the hero, so removing the hero's
    // object tree alone would leave it behind.
    blob.transform().SetParent(&Modules::containMainGame->transform());
    shadow->shadowShow = &blob;
    engine::Ref<engine::GameObject> blobRef = &blob;
    page->ResetGame(true, 0);  // a new hero: the old one's shadow goes with it
    sandbox.Driver().StepFrame();
    EXPECT_EQ(blobRef.Get(), nullptr);
}

}  // namespace
}  // namespace qv
