// The run life cycle's pure game-state operations: the revive price, the reset, the first-bonus
// grant, the step count of a duration, the interstitial counter and the swipe sensitivity.
#include "screens/PageMainGame.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"

#include "tests/support/game/GameSandbox.h"
#include "tests/support/game/MainGameScene.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace qv;
using M = qv::Modules;

namespace {

class RunLifeStateTest : public qv::test::GameTest {};

TEST_F(RunLifeStateTest, EachReviveOfARunDoublesTheKeyPriceWhateverItsKindUntilTheReset) {
    M::totalKey = 100;
    ASSERT_TRUE(M::HandleReborn());  // 2^0
    EXPECT_EQ(M::totalKey, 99);
    M::Reborn();  // a free revive (skill or video) still counts
    ASSERT_TRUE(M::HandleReborn());  // 2^2
    EXPECT_EQ(M::totalKey, 95);
    // The counter reads 3 because the free Reborn raised it along with the two paid revives. The
    // price is a power of two of this counter, so the second paid revive cost 4 keys and not 2: 99
    // - 4 = 95.
    EXPECT_EQ(M::timeSaveMe, 3);
    EXPECT_FALSE(M::beFreeReBorn);
    // Nothing here calls a saver, so this checked read shows that a paid revive stores the new
    // balance itself.
    EXPECT_EQ(SaveLoadData::LoadData("SaveKey", true), "95");

    M::ResetGame();
    // The reset clears the revive counter but leaves the keys alone, so this revive costs 1 and 95
    // becomes 94.
    ASSERT_TRUE(M::HandleReborn());  // back to 2^0
    EXPECT_EQ(M::totalKey, 94);
}

TEST_F(RunLifeStateTest, AKeyReviveNeedsTheWholePriceAndChangesNothingWithout) {
    // Rows come in pairs around each price: exactly enough keys, then one too few. At counter 2
    // the price is 4, so 4 keys leave 0 while 3 keys are refused and stay 3. The last row holds
    // 2^31 - 1 keys, one short of 2^31, a price that a signed 32-bit int cannot hold.
    const struct {
        int keys;
        int timeSaveMe;
        bool revives;
        int keysAfter;
    } cases[] = {{1, 0, true, 0}, {0, 0, false, 0}, {4, 2, true, 0}, {3, 2, false, 3}, {8, 3, true, 0}, {7, 3, false, 7},
                 // After 31 revives the price 2^31 is beyond every balance.
                 {2147483647, 31, false, 2147483647}};
    for (const auto& c : cases) {
        M::totalKey = c.keys;
        M::timeSaveMe = c.timeSaveMe;
        // Status and free flag are set again for each row, because a successful revive changes
        // both and would otherwise decide what the next row starts from.
        M::statusGame = StatusGame::over;
        M::beFreeReBorn = true;
        EXPECT_EQ(M::HandleReborn(), c.revives) << c.keys << " keys at revive " << c.timeSaveMe;
        EXPECT_EQ(M::totalKey, c.keysAfter) << c.keys << " keys at revive " << c.timeSaveMe;
        EXPECT_EQ(M::timeSaveMe, c.timeSaveMe + (c.revives ? 1 : 0));
        EXPECT_EQ(M::statusGame, c.revives ? StatusGame::play : StatusGame::over);
        EXPECT_EQ(M::beFreeReBorn, !c.revives);
    }
}

TEST_F(RunLifeStateTest, ARevivePutsTheRunBackInPlayWithThePowerUpsOffAndTheChaserFar) {
    M::statusGame = StatusGame::over;
    // Every field starts at a value other than the one expected if it must change, so a revive
    // that skipped one could not pass on a default.
    M::useSkis = M::useMagnet = M::useRocket = M::useBonus = true;
    M::usePitCar = M::enterForest = true;
    M::speedAddMoreUse = 2.0f;
    M::distanceEnemy = 0;
    M::runGameOverEffect = M::getPointFirst = true;
    M::RebornGame();
    EXPECT_EQ(M::statusGame, StatusGame::play);
    EXPECT_FALSE(M::useSkis || M::useMagnet || M::useRocket || M::useBonus);
    EXPECT_TRUE(M::usePitCar && M::enterForest);  // the pit car and the forest branch go on
    EXPECT_FLOAT_EQ(M::speedAddMoreUse, 1.0f);
    EXPECT_EQ(M::distanceEnemy, 2);
    EXPECT_FALSE(M::runGameOverEffect || M::getPointFirst);
}

TEST_F(RunLifeStateTest, TheResetClearsTheRunStateButKeepsThePitCar) {
    // Unlike a revive, the reset ends in the menu, leaves the forest branch and puts the chaser at
    // 1 instead of 2. Only the pit car flag outlives both.
    M::statusGame = StatusGame::over;
    M::speedGame = 1.3f;
    M::coinPlayer = 40;
    M::scorePlayer = 900.0f;
    M::xPointPlayer = 4;
    M::timeSaveMe = 2;
    M::usePower = M::enterForest = M::usePitCar = true;
    M::allowUseHoverbike = false;
    M::distanceEnemy = 2;
    M::pitchCoin = 0.8f;
    M::startViewOnline = true;
    M::ResetGame();
    EXPECT_EQ(M::statusGame, StatusGame::menu);
    EXPECT_FLOAT_EQ(M::speedGame, 0.78f);
    EXPECT_EQ(M::coinPlayer, 0);
    EXPECT_FLOAT_EQ(M::scorePlayer, 0.0f);
    EXPECT_EQ(M::xPointPlayer, 1);
    EXPECT_EQ(M::timeSaveMe, 0);
    EXPECT_FALSE(M::usePower || M::enterForest);
    EXPECT_TRUE(M::usePitCar);
    EXPECT_TRUE(M::allowUseHoverbike);
    EXPECT_EQ(M::distanceEnemy, 1);
    EXPECT_FLOAT_EQ(M::pitchCoin, 0.95f);
    EXPECT_FALSE(M::startViewOnline);
}

TEST_F(RunLifeStateTest, TheFirstBonusGrantsCoinsAndTheRewardBoardOnce) {
    M::totalCoin = 10;
    M::ShowBonusFirst();
    EXPECT_EQ(M::totalCoin, 5010);
    // Board "001" is already unlocked before the grant, so the bonus adds only "002".
    EXPECT_EQ(M::listSkisUnlock, (std::vector<std::string>{"001", "002"}));
    EXPECT_EQ(M::bonusFirst, 1);
    EXPECT_EQ(SaveLoadData::LoadData("SaveSkisUnlock", true), "001;002");
    M::ShowBonusFirst();  // the board is not added twice
    EXPECT_EQ(M::listSkisUnlock.size(), 2u);
}

TEST_F(RunLifeStateTest, SecondsBecomeWholePhysicsSteps) {
    // A step is 0.02 s: 3 s is 150 steps exactly, not 151 from a float quotient a hair above.
    const struct {
        int seconds;
        int steps;
    } cases[] = {{0, 0}, {1, 50}, {3, 150}, {10, 500}};
    for (const auto& c : cases) EXPECT_EQ(M::SecondsToTimePerFrame(c.seconds), c.steps) << c.seconds;
}

TEST_F(RunLifeStateTest, TheInterstitialCounterStepsCyclically) {
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        // The value is noted before the step, so the first entry is the starting value. The fourth
        // step brings the counter back to 0.
        seen.push_back(M::runTimeShowInterstitial);
        M::CheckShowAds();
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 0, 1}));  // period 2 by default
    M::timeShowInterstitial = 0;                        // a bad period holds it at 0
    M::CheckShowAds();
    EXPECT_EQ(M::runTimeShowInterstitial, 0);
}

TEST_F(RunLifeStateTest, SensitivityShiftsTheSwipeDistancesOfTheRunPage) {
    auto& world = sandbox.World();
    // The page has to be built before the update runs, as the results are read from its own
    // fields.
    auto& page = test::MainGameScene::BuildMainRoot(world, std::filesystem::path(QV_SOURCE_DIR) / "assets");
    page.originSwipeDistX = 30.0f;
    page.originSwipeDistY = 20.0f;
    // a = round(((50 - v) / 10) * 2), halves to even.
    const struct {
        int sensitivity;
        float shift;
    } cases[] = {{60, -2.0f}, {50, 0.0f}, {45, 1.0f}, {52, 0.0f}, {53, -1.0f}, {0, 10.0f}, {100, -10.0f}};
    for (const auto& c : cases) {
        M::valueSensitivity = c.sensitivity;
        M::UpdateValueSensitivity();
        // Each row is measured from the origin distances 30 and 20, not from the previous row's
        // result, so shifts must not add up across updates.
        EXPECT_FLOAT_EQ(page.minSwipeDistX, 30.0f + c.shift) << c.sensitivity;
        EXPECT_FLOAT_EQ(page.minSwipeDistY, 20.0f + c.shift) << c.sensitivity;
    }
}

}  // namespace
