// The run life cycle in the main scene: revives clear the track around the hero (or, after a pit
// fall, nothing) and the run goes on; a finished run lands on the page its score earns; the
// resume point; the head-start lock; the next-player banner.
#include "tests/run/RunFixture.h"

#include "meta/ButtonItemBuy.h"
#include "online/PageHighScore.h"
#include "online/PlayFabStatisticPlayer.h"
#include "run/BarrierController.h"
#include "run/BarrierInformation.h"
#include "run/ItemInformation.h"
#include "run/TerrainInformation.h"
#include "screens/ForestOverManager.h"
#include "screens/GameOverManager.h"
#include "state/SaveLoadData.h"

#include "engine/core/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"

#include <string>

using namespace qv;

namespace {

// Both helpers place their objects ten units to the side, clear of the hero, so when one
// disappears it is the revive and not a collision that took it.
class RunLifeCycleTest : public test::RunTest {
protected:
    // A pickup of `kind` off the hero's lanes at `z` (x 10 keeps it out of the hero's way).
    engine::GameObject& Pickup(TypeItems kind, float z) {
        engine::GameObject& object = World().CreateObject("Pickup");
        object.transform().SetPosition({10.0f, 1.0f, z});
        object.AddComponent<engine::BoxCollider>().isTrigger = true;
        object.AddComponent<ItemInformation>().typeItem = kind;
        return object;
    }
    // An obstacle: a parent with BarrierController and a collider part carrying the marker.
    engine::GameObject& Obstacle(float z, bool neverDestroy) {
        // The marker sits on the collider part and points back to the parent. The tests look at
        // the parent, so clearing must follow parentBarrier; hiding only the part that was hit
        // would not pass.
        engine::GameObject& parent = World().CreateObject("Barrier");
        // Set directly instead of through CallStart, so neither the arming gates nor the random
        // chance can refuse the obstacle.
        parent.AddComponent<BarrierController>().startNow = true;
        engine::GameObject& part = World().CreateObject("Part", &parent.transform());
        part.transform().SetPosition({-10.0f, 1.0f, z});
        part.AddComponent<engine::BoxCollider>();
        auto& info = part.AddComponent<BarrierInformation>();
        info.parentBarrier = &parent;
        info.neverDestroy = neverDestroy;
        return parent;
    }
    // Sets the state a crash leaves behind without staging one, so a test can choose the moment
    // and the kind of fall.
    void Crash() {
        Modules::statusGame = StatusGame::over;
        Hero().statusHero = StatusHero::fallA;  // knocked down
    }
};

TEST_F(RunLifeCycleTest, AReviveClearsTheTrackWithinItsRangeButKeepsTheGateAndTunnelMarkers) {
    StartRun();
    StepPhysics(2);
    const float heroZ = Hero().transform().position().z;
    // rangeReborn 100 x speedGame 0.78: 78 units around the hero; 40 is inside, 120 outside.
    ASSERT_NEAR(Modules::rangeReborn * Modules::speedGame, 78.0f, 1e-3f);
    // The objects share one distance and differ by kind, so what survives is decided by kind. The
    // far coin differs from the near one by distance alone, 120 against a reach of 78.
    engine::GameObject& coin = Pickup(TypeItems::coin, heroZ + 40.0f);
    engine::GameObject& pitGate = Pickup(TypeItems::pitGate, heroZ + 40.0f);
    engine::GameObject& nextGate = Pickup(TypeItems::nextGate, heroZ + 40.0f);
    engine::GameObject& tunnelIn = Pickup(TypeItems::startTunner, heroZ + 40.0f);
    engine::GameObject& tunnelOut = Pickup(TypeItems::endTunner, heroZ + 40.0f);
    engine::GameObject& farCoin = Pickup(TypeItems::coin, heroZ + 120.0f);
    engine::GameObject& obstacle = Obstacle(heroZ + 30.0f, false);
    // Same place as the obstacle before it; only neverDestroy differs.
    engine::GameObject& lasting = Obstacle(heroZ + 30.0f, true);
    // Marked as started so the test can see that clearing disarms the pickup besides hiding it.
    // Left started, a pooled object could come back in the wrong state.
    coin.GetComponent<ItemInformation>()->startNow = true;
    StepPhysics(1);  // the new colliders take their places
    Crash();

    // Exactly one key, the price of this revive, so the count has to end at 0.
    Modules::totalKey = 1;
    ASSERT_TRUE(Modules::HandleReborn());

    EXPECT_FALSE(coin.activeSelf());
    EXPECT_FALSE(coin.GetComponent<ItemInformation>()->startNow);
    EXPECT_FALSE(pitGate.activeSelf());  // the branch gates after the tunnel markers are cleared too
    EXPECT_TRUE(nextGate.activeSelf());
    EXPECT_TRUE(tunnelIn.activeSelf());
    EXPECT_TRUE(tunnelOut.activeSelf());
    EXPECT_TRUE(farCoin.activeSelf());
    EXPECT_FALSE(obstacle.activeSelf());
    EXPECT_FALSE(obstacle.GetComponent<BarrierController>()->startNow);
    EXPECT_TRUE(lasting.activeSelf());
    EXPECT_TRUE(lasting.GetComponent<BarrierController>()->startNow);

    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(Hero().statusHero, StatusHero::run);
    EXPECT_EQ(Modules::totalKey, 0);
    // The revive must hold: a few steps later the game is still in play and has not dropped back
    // to the end of the run.
    StepPhysics(5);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

TEST_F(RunLifeCycleTest, AReviveAfterAPitFallClearsNothingAndPutsTheHeroOnTheRails) {
    StartRun();
    StepPhysics(2);
    const glm::vec3 before = Hero().transform().position();
    // Both objects stand 20 ahead, well inside the reach of an ordinary revive, so their survival
    // is due to the kind of fall.
    engine::GameObject& coin = Pickup(TypeItems::coin, before.z + 20.0f);
    engine::GameObject& obstacle = Obstacle(before.z + 20.0f, false);
    StepPhysics(1);
    Crash();
    // Must come after Crash, which sets the ordinary knock-down. The revive reads this status to
    // choose between clearing the track and leaving it alone.
    Hero().statusHero = StatusHero::pitFall;
    // Taken after the last physics step, so any difference afterwards comes from the revive
    // itself. Only the height may change, to 0.4.
    const glm::vec3 atCrash = Hero().transform().position();

    // Called directly rather than through HandleReborn, so no key has to be provided.
    Modules::Reborn();

    EXPECT_TRUE(coin.activeSelf());
    EXPECT_TRUE(obstacle.activeSelf());
    const glm::vec3 after = Hero().transform().position();
    EXPECT_NEAR(after.y, 0.4f, 1e-4f);
    EXPECT_NEAR(after.x, atCrash.x, 1e-4f);
    EXPECT_NEAR(after.z, atCrash.z, 1e-4f);
    TerrainInformation* first = TerrainController::Info(*Terrain().listShowTerrain.front());
    ASSERT_NE(first, nullptr);
    // A segment may lack either of these objects, and which segment comes first depends on the
    // track laid, so each is checked only where it exists. The whole one must be shown and the
    // partial one hidden.
    if (first->allTiegui) {
        EXPECT_TRUE(first->allTiegui->activeSelf());
    }
    if (first->partTiegui) {
        EXPECT_FALSE(first->partTiegui->activeSelf());
    }
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(Hero().statusHero, StatusHero::run);
}

TEST_F(RunLifeCycleTest, AFinishedRunLandsOnThePageItsScoreEarns) {
    // This local name hides the fixture's Page() accessor for the rest of the test, which is why
    // the pages are reached through Modules here.
    enum class Page { gameOver, forestOver, highScore };
    // bestAfter is the stored best once the run has ended. It starts at 500 and only the normal
    // run with 501 raises it. The ranked run with 101 coins reaches 1000 + 202 = 1202 and earns
    // the high score page, yet leaves the best at 500.
    const struct {
        const char* name;
        GameType type;
        float score;
        int coins;
        Page page;
        float bestAfter;
    } cases[] = {
        // A normal run must beat the best score; equal is not enough.
        {"normal, equal", GameType::Normal, 500.0f, 0, Page::gameOver, 500.0f},
        {"normal, one more", GameType::Normal, 501.0f, 0, Page::highScore, 501.0f},
        // A ranked run counts score + 2 x coins against the season: 1000 + 200 is not above 1200.
        {"ranked, equal", GameType::Rank, 1000.0f, 100, Page::forestOver, 500.0f},
        {"ranked, one coin more", GameType::Rank, 1000.0f, 101, Page::highScore, 500.0f},
    };
    // The rows share one scene, and ending a run changes it, so everything the outcome depends on
    // is put back at the top of each pass.
    for (const auto& c : cases) {
        auto* over = Modules::containGameOver->GetComponent<GameOverManager>();
        auto* forest = Modules::containForestOver->GetComponent<ForestOverManager>();
        auto* best = Modules::containHighScore->transform().Find("MainCamera")->gameObject().GetComponent<PageHighScore>();
        // The call counters keep growing over the rows, so they are noted first and compared by
        // difference: the page that was earned gets one call and the other two get none.
        const int calls[3] = {over->calls, forest->calls, best->calls};
        for (auto* root : {&Modules::containGameOver, &Modules::containForestOver, &Modules::containHighScore}) {
            (*root)->SetActive(false);
        }
        // The previous row's ending hid this container, and the check that it gets hidden would
        // mean nothing if it were still off.
        Modules::containMainGame->SetActive(true);
        Modules::gameType = c.type;
        Modules::totalScore = 500.0f;
        Modules::scorePlayer = c.score;
        Modules::coinPlayer = c.coins;
        Modules::CurrentSeasonTotalScore = 1200;
        Modules::showScorePlay = false;
        Modules::SeasonVersion = 6;
        Modules::usePitCar = true;
        // An empty store makes the key checks below speak for this row alone; a score saved by an
        // earlier row would otherwise still be found.
        sandbox.Store().DeleteAll();

        Modules::HandleGameOver();

        EXPECT_TRUE(Modules::showScorePlay) << c.name;
        EXPECT_FALSE(Modules::containMainGame->activeSelf()) << c.name;
        EXPECT_EQ(Modules::containGameOver->activeSelf(), c.page == Page::gameOver) << c.name;
        EXPECT_EQ(Modules::containForestOver->activeSelf(), c.page == Page::forestOver) << c.name;
        EXPECT_EQ(Modules::containHighScore->activeSelf(), c.page == Page::highScore) << c.name;
        // Checks that the page's manager was really called, not just that its container was shown.
        EXPECT_EQ(over->calls - calls[0], c.page == Page::gameOver ? 1 : 0) << c.name;
        EXPECT_EQ(forest->calls - calls[1], c.page == Page::forestOver ? 1 : 0) << c.name;
        EXPECT_EQ(best->calls - calls[2], c.page == Page::highScore ? 1 : 0) << c.name;
        EXPECT_FLOAT_EQ(Modules::totalScore, c.bestAfter) << c.name;
        // The best is written only when it changes, so the rows that end at 500 must leave no key
        // at all.
        EXPECT_EQ(sandbox.Store().HasKey("SaveScore"), c.bestAfter != 500.0f) << c.name;
        // Both result pages end the pit car; the ranked one records the season it was run in.
        EXPECT_EQ(Modules::usePitCar, c.page == Page::highScore) << c.name;
        // With the store emptied above, a missing record loads as an empty string, which is what
        // the other three rows expect.
        EXPECT_EQ(SaveLoadData::LoadData("GetRankRewardVersion", true), c.page == Page::forestOver ? "6" : "") << c.name;
    }
}

TEST_F(RunLifeCycleTest, TheResumePointIsKeptWhenTheTrackHasNoneToGive) {
    // Odd values chosen to be recognisable: if the update wrote anything, at least one of them
    // would be expected to change.
    Modules::indexTypeTerrain = 3;
    Modules::indexRunTerrain = 7;
    Modules::pointRunTerrain = 12.5f;
    Modules::listCodeTerrain = "kept";
    // No segment of the scene can host the menu: the track answers with a negative position.
    for (const auto& segment : *Terrain().SceneInstances(Terrain().indexScenesNow)) {
        // Menu support is taken from the scene's own segments and also from those on show, since a
        // segment left in either list could still provide a point. Empty slots are skipped.
        if (segment) TerrainController::Info(*segment)->supportMenu = false;
    }
    for (const auto& segment : Terrain().listShowTerrain) TerrainController::Info(*segment)->supportMenu = false;
    // Confirms the setup before the real call: a negative y is the track's way of saying that it
    // has no point to give.
    ASSERT_LT(Terrain().GetPointRunTerrain().y, 0.0f);
    sandbox.Store().DeleteAll();

    Modules::UpdateIndexRunTerrain();

    EXPECT_EQ(Modules::indexTypeTerrain, 3);
    EXPECT_EQ(Modules::indexRunTerrain, 7);
    EXPECT_FLOAT_EQ(Modules::pointRunTerrain, 12.5f);
    EXPECT_EQ(Modules::listCodeTerrain, "kept");
    EXPECT_FALSE(sandbox.Store().HasKey("SaveIndexRunTerrain"));
}

TEST_F(RunLifeCycleTest, TheResumePointOfAnOrdinaryTrackIsStoredAndSaved) {
    // Set to something other than 0, so that the reset to 0 checked below is visible.
    Modules::pointHeroTerrain = 2.0f;
    // Read before the update, which changes the fields in Modules. The vector packs the segment
    // type in x, the segment index in y and the position in z.
    const glm::vec4 point = Terrain().GetPointRunTerrain();
    ASSERT_GE(point.y, 0.0f);
    Modules::UpdateIndexRunTerrain();
    // The two indices travel as floats, so they are rounded rather than cut: 2.9999 must become 3,
    // not 2.
    EXPECT_EQ(Modules::indexTypeTerrain, engine::mathf::RoundToInt(point.x));
    EXPECT_EQ(Modules::indexRunTerrain, engine::mathf::RoundToInt(point.y));
    EXPECT_FLOAT_EQ(Modules::pointRunTerrain, point.z);
    EXPECT_FLOAT_EQ(Modules::pointHeroTerrain, 0.0f);
    EXPECT_EQ(Modules::listCodeTerrain, Terrain().listCodeTerrain);
    EXPECT_EQ(SaveLoadData::LoadData("SaveIndexRunTerrain", true), std::to_string(Modules::indexRunTerrain));
}

TEST_F(RunLifeCycleTest, TheHeadStartLockChangesOnlyWhenTheAllowanceDoes) {
    // One head start in stock yields exactly one button, so child 0 below is certain to be the
    // right one.
    Modules::totalHeadStart = 1;
    Page().CreateButtonItemBuys();
    ASSERT_EQ(Modules::containButtonBuy->transform().childCount(), 1);
    engine::Transform* lock = Modules::containButtonBuy->transform().GetChild(0)->Find("IconLock");
    ASSERT_NE(lock, nullptr);
    auto* picture = lock->gameObject().GetComponent<engine::Image>();
    // The lock has two parts that are switched in different ways: the picture by enabling its
    // component, the mark by activating its object. Both must follow the permission.
    engine::GameObject& mark = lock->GetChild(0)->gameObject();

    Modules::SetAllowHoverbike(false);
    EXPECT_FALSE(Modules::allowUseHoverbike);
    EXPECT_TRUE(picture->enabled());
    EXPECT_TRUE(mark.activeSelf());

    Modules::SetAllowHoverbike(true);
    EXPECT_FALSE(picture->enabled());
    EXPECT_FALSE(mark.activeSelf());

    picture->SetEnabled(true);  // a second call with the same value must leave the button alone
    Modules::SetAllowHoverbike(true);
    EXPECT_TRUE(picture->enabled());
}

TEST_F(RunLifeCycleTest, TheResetEmptiesTheRunHudAndRearmsTheTutorial) {
    Modules::totalHeadStart = 1;
    Page().CreateButtonItemBuys();
    // Adds an entry to the message container, and the assertion after it makes sure there is
    // something for the reset to remove. Without that, a count of 0 at the end would prove
    // nothing.
    Modules::SetPanelShowItem(TypeItems::magnet, Modules::listIconItem[2]);
    ASSERT_GT(Modules::containMesItems->transform().childCount(), 0);
    Modules::panelBGEffectBonus->SetActive(true);
    Modules::panelCrackGlass->SetActive(true);
    Modules::xPointPlayer = 4;
    // The tutorial is switched on and moved to step 3, so the reset has to take it back to step 0
    // and put its first hint on the panel.
    Modules::gameGuide = "YES";
    Modules::stepGuide = 3;

    Modules::ResetGame();

    // No frame is stepped between the reset and these checks, so the children must be gone by the
    // time ResetGame returns. Removal put off to the end of the frame would still be counted here.
    EXPECT_EQ(Modules::containButtonBuy->transform().childCount(), 0);
    EXPECT_EQ(Modules::containMesItems->transform().childCount(), 0);
    EXPECT_FALSE(Modules::panelBGEffectBonus->activeSelf());
    EXPECT_FALSE(Modules::panelCrackGlass->activeSelf());
    // The multiplier was 4, so the label has to be rewritten along with the value behind it.
    EXPECT_EQ(Modules::textXPointPlay->text, "x1");
    EXPECT_EQ(Modules::stepGuide, 0);
    EXPECT_EQ(Modules::panelGameGuide->transform().Find("TextGuide")->gameObject().GetComponent<engine::Text>()->text,
              "Swipe left");
    EXPECT_FALSE(Modules::panelGameGuide->transform().Find("IconItemBuy")->gameObject().GetComponent<engine::Image>()->enabled());
}

TEST_F(RunLifeCycleTest, TheNextPlayerBannerLeavesOnceTheScoreReachesThatPlayer) {
    ASSERT_TRUE(Page().highScoreAni);
    StartRun();  // the banner is part of the run HUD
    // Set by hand to stand for a banner that is on show; the track clears it when it sends the
    // banner off.
    Modules::beIdle = true;
    Modules::currentPassPlayer = PlayFabStatisticPlayer{};
    Modules::currentPassPlayer->Value = 10;
    Modules::scorePlayer = 10.0f;  // reached: the track sends the banner off
    StepPhysics(1);
    EXPECT_FALSE(Modules::beIdle);
    // Emptied after the banner was sent off but before its leaving clip ends, because that is when
    // the next player would be brought in. With the list empty, the banner stays in "Out" and the
    // current player is cleared.
    Modules::passRankScores.clear();  // nobody left to pass
    StepSeconds(0.5);  // its leaving clip lasts 0.3 s; with nobody next it stays out
    EXPECT_EQ(Page().highScoreAni->currentStateName(), "Out");
    EXPECT_FALSE(Modules::currentPassPlayer);
}

}  // namespace
