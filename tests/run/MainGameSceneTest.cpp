// The main scene as the run finds it: the page, track, camera, chaser and hero in place and every
// scene reference the hero and the run life cycle read handed to Modules.
#include "tests/run/RunFixture.h"

#include "online/PageHighScore.h"
#include "screens/ForestOverManager.h"
#include "screens/GameOverManager.h"
#include "screens/MessageSaveMe.h"

#include "engine/animation/Animator.h"

#include <string>
#include <utility>
#include <vector>

using namespace qv;

namespace {

// Adds nothing to the fixture; it gives these cases their own suite name. SetUp runs for each
// test, so the scene is built anew and no case sees what another changed.
class MainGameSceneTest : public test::RunTest {};

TEST_F(MainGameSceneTest, ThePageSitsOnTheMainCameraUnderCamContentWithTheRunObjects) {
    ASSERT_TRUE(Modules::containMainGame);
    // The content object is looked up by name under the run's container, and the page is then
    // searched for below it with inactive objects included, so the check does not depend on what
    // is switched on.
    engine::Transform* content = Modules::containMainGame->transform().Find("CamContent");
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->gameObject().GetComponentInChildren<PageMainGame>(true), &Page());
    EXPECT_EQ(Page().gameObject().name(), "MainCamera");
    // GetComponent looks on the one object, so these two lines require the page, the track and the
    // camera controller to share it.
    EXPECT_EQ(Page().GetComponent<TerrainController>(), &Terrain());
    EXPECT_EQ(Page().GetComponent<CameraController>(), Modules::cameraController.Get());
    EXPECT_EQ(Page().terrainController.Get(), &Terrain());
    ASSERT_NE(Chaser(), nullptr);
    EXPECT_FALSE(Terrain().listShowTerrain.empty());  // laid by the page's Start
    // The hero hangs directly under the run's container and not under the camera content, so
    // hiding the container takes the hero out of sight too.
    EXPECT_EQ(Modules::mainCharacter->transform().parent(), &Modules::containMainGame->transform());
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
}

TEST_F(MainGameSceneTest, EverySceneReferenceTheRunReadsIsSet) {
    // Each reference is turned into a bool beside its name, so a failure can say which one is
    // unset. The values are taken once, when the table is built after SetUp. The list is kept by
    // hand: a new reference that the run reads is covered only when a row is added for it.
    const std::vector<std::pair<const char*, bool>> refs = {
        {"itemShoeLeft", bool(Modules::itemShoeLeft)}, {"itemShoeRight", bool(Modules::itemShoeRight)},
        {"itemMagnet", bool(Modules::itemMagnet)}, {"itemRocket", bool(Modules::itemRocket)},
        {"itemCable", bool(Modules::itemCable)}, {"itemPitCar", bool(Modules::itemPitCar)},
        {"textCoinPlay", bool(Modules::textCoinPlay)}, {"textScorePlay", bool(Modules::textScorePlay)},
        {"textXPointPlay", bool(Modules::textXPointPlay)}, {"textHighScore", bool(Modules::textHighScore)},
        {"panelShowEatItemsLeft", bool(Modules::panelShowEatItemsLeft)},
        {"panelShowEatItemsRight", bool(Modules::panelShowEatItemsRight)},
        {"panelEffectAddPoint", bool(Modules::panelEffectAddPoint)}, {"panelHighScoreNow", bool(Modules::panelHighScoreNow)},
        {"panelViewEnemy", bool(Modules::panelViewEnemy)}, {"panelGameGuide", bool(Modules::panelGameGuide)},
        {"panelMissions", bool(Modules::panelMissions)}, {"panelChallenge", bool(Modules::panelChallenge)},
        {"panelBonus", bool(Modules::panelBonus)}, {"panelCrackGlass", bool(Modules::panelCrackGlass)},
        {"containMesItems", bool(Modules::containMesItems)}, {"containButtonBuy", bool(Modules::containButtonBuy)},
        {"containEffectAddPoint", bool(Modules::containEffectAddPoint)}, {"mesSaveMeBox", bool(Modules::mesSaveMeBox)},
        {"mesNotEnoughKey", bool(Modules::mesNotEnoughKey)}, {"bonusFirstBox", bool(Modules::bonusFirstBox)},
        {"resultOnlineBox", bool(Modules::resultOnlineBox)}, {"panelBGEffectBonus", bool(Modules::panelBGEffectBonus)},
        {"panelTextEffectBonus", bool(Modules::panelTextEffectBonus)},
        {"panelTextEffectWinLose", bool(Modules::panelTextEffectWinLose)},
        {"panelEnterForestEffect", bool(Modules::panelEnterForestEffect)},
        {"parentResultOnline", bool(Modules::parentResultOnline)}, {"panelFakeCity", bool(Modules::panelFakeCity)},
        {"panelForestBG", bool(Modules::panelForestBG)}, {"containMainGame", bool(Modules::containMainGame)},
        {"containHeroConstruct", bool(Modules::containHeroConstruct)}, {"containAchievement", bool(Modules::containAchievement)},
        {"containShopItem", bool(Modules::containShopItem)}, {"containHighScore", bool(Modules::containHighScore)},
        {"containOpenBox", bool(Modules::containOpenBox)}, {"containMission", bool(Modules::containMission)},
        {"containTopMenu", bool(Modules::containTopMenu)}, {"containLoading", bool(Modules::containLoading)},
        {"containSevenDay", bool(Modules::containSevenDay)}, {"containGameOver", bool(Modules::containGameOver)},
        {"containNotice", bool(Modules::containNotice)}, {"containGetItem", bool(Modules::containGetItem)},
        {"containExchange", bool(Modules::containExchange)}, {"containTurntable", bool(Modules::containTurntable)},
        {"containChestBox", bool(Modules::containChestBox)}, {"containBoxPanel", bool(Modules::containBoxPanel)},
        {"containHeroActive", bool(Modules::containHeroActive)}, {"containInformation", bool(Modules::containInformation)},
        {"containTournament", bool(Modules::containTournament)}, {"containForestOver", bool(Modules::containForestOver)},
        {"containOtherInformation", bool(Modules::containOtherInformation)},
        {"parReborn", bool(Modules::parReborn)}, {"parSkisCollider", bool(Modules::parSkisCollider)},
        {"parSpeedFly", bool(Modules::parSpeedFly)}, {"cameraController", bool(Modules::cameraController)},
        {"terrainController", bool(Modules::terrainController)}, {"poolOthers", bool(Modules::poolOthers)},
        {"highScoreAni", bool(Page().highScoreAni)}, {"createEnemyLeft", bool(Page().createEnemyLeft)},
    };
    // An expectation that does not stop the test lets one run report each missing reference by
    // name.
    for (const auto& [name, set] : refs) EXPECT_TRUE(set) << name;
    // Callers pick icons from this list by position, for example entry 2 for the magnet's panel,
    // so its size matters.
    EXPECT_EQ(Modules::listIconItem.size(), 6u);
}

TEST_F(MainGameSceneTest, TheHudCarriesTheChildrenAndComponentsItsReadersLookFor) {
    // Readers find these children by name, so renaming one in the scene breaks them without a
    // compile error. The reset, for instance, writes its first hint to TextGuide and switches off
    // the picture on IconItemBuy.
    for (const char* child : {"TextGuide", "ArrowGuide", "IconItemBuy"}) {
        EXPECT_NE(Modules::panelGameGuide->transform().Find(child), nullptr) << child;
    }
    EXPECT_NE(Modules::mesSaveMeBox->GetComponent<MessageSaveMe>(), nullptr);
    EXPECT_NE(Modules::mesSaveMeBox->GetComponent<engine::Animator>(), nullptr);
    EXPECT_NE(Modules::bonusFirstBox->GetComponent<engine::Animator>(), nullptr);
    // The result managers are searched for with inactive objects included, since their containers
    // are not the page on show while the game is at the menu.
    EXPECT_NE(Modules::containGameOver->GetComponentInChildren<GameOverManager>(true), nullptr);
    EXPECT_NE(Modules::containForestOver->GetComponentInChildren<ForestOverManager>(true), nullptr);
    // This is a second object called "MainCamera", apart from the one that carries the main page.
    // Searching below the high score container keeps the two from being mixed up.
    engine::Transform* highScoreCamera = Modules::containHighScore->transform().Find("MainCamera");
    ASSERT_NE(highScoreCamera, nullptr);
    EXPECT_NE(highScoreCamera->gameObject().GetComponent<PageHighScore>(), nullptr);
    ASSERT_TRUE(Page().panelShowBuyItems);
    EXPECT_NE(Page().panelShowBuyItems->transform().Find("IconLock"), nullptr);
}

// The hero waits for the effect to cover the screen ("BGEffectBonusRoadShow") and the track stands
// still while it shows, so both effects must reach that state when opened and hide when closed.
TEST_F(MainGameSceneTest, TheFullScreenEffectsOpenToTheirShownStateAndCloseHidden) {
    // Both panels have to answer to the same trigger names and reach the same state name, so one
    // loop covers them.
    for (engine::GameObject* panel : {Modules::panelBGEffectBonus.Get(), Modules::panelEnterForestEffect.Get()}) {
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(panel->activeSelf()) << panel->name();
        // The panel starts hidden and is switched on before its trigger is set. The test does not
        // switch it off again, so the last check proves that the closing clip did.
        panel->SetActive(true);
        auto* animator = panel->GetComponent<engine::Animator>();
        ASSERT_NE(animator, nullptr) << panel->name();
        animator->SetTrigger("TriOpen");
        // One second is 50 physics steps of 0.02 s, twice the clip's length, so the state is read
        // well after the transition has settled.
        StepSeconds(1.0);  // the opening clip lasts 0.5 s
        EXPECT_TRUE(animator->IsInState("BGEffectBonusRoadShow")) << panel->name();
        animator->SetTrigger("TriClose");
        StepSeconds(1.0);  // the closing clip lasts 0.5 s and hides the panel at its end
        EXPECT_FALSE(panel->activeSelf()) << panel->name();
    }
}

TEST_F(MainGameSceneTest, StartRunPutsTheGameInPlayWithTheRunHudShown) {
    StartRun();
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    // The menu and the run HUD are separate containers that swap places, so both are checked:
    // showing one without hiding the other would leave them on top of each other.
    EXPECT_FALSE(Page().containUIMenu->activeSelf());
    EXPECT_TRUE(Page().containUIPlay->activeSelf());
    // A few steps let the scripts run with the game in play, so that an early failure in their
    // updates would surface here and not in a longer test.
    StepPhysics(5);
    EXPECT_TRUE(Modules::mainCharacter);
}

}  // namespace
