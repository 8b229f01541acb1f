/*
 * Takes the hero through a restart, a revive, use as a menu copy and the debug key, outside the
 * normal flow of commands. Most tests first put the hero or the static Modules state into a used
 * condition, make one call and then check what was reset and what was kept. Object and component
 * removals need a frame before they can be seen, so those tests step once before looking.
 */
#include "tests/run/HeroFixture.h"

#include "engine/device/Settings.h"
#include "engine/ui/Text.h"

namespace qv {
namespace {

using test::HeroTest;

class HeroLifeCycleTest : public HeroTest {};

TEST_F(HeroLifeCycleTest, ARestartResetsLanesFlagsAndTheRunAndKeepsTheStatusOnlyAtARevive) {
    for (const bool setHeroStatus : {false, true}) {
        SCOPED_TRACE(setHeroStatus);
        // Every field checked below is first set to a value that a restart must change, so none
        // can pass merely because it still holds its default.
        hero->numberLaneOld = hero->numberLaneNew = -1;
        hero->transform().SetPosition({-5.0f, 2.0f, 0.0f});
        hero->mesStartMove = hero->mesStartJump = hero->mesStartBack = true;
        hero->doneMoveLeftRight = hero->doneJumpHero = hero->doneBackHero = false;
        hero->addMoreMove = 2;
        hero->handleJumpSkisWall = 1;
        hero->lastTypeCollider = TypeCollider::left;
        hero->overBonusRoad = hero->checkFalling = true;
        hero->typeAniRun = TypeAniRun::runSkis;
        hero->statusHero = StatusHero::fallPitCrash;

        hero->ReStart(setHeroStatus);
        // The argument decides the status only: true sets run, false leaves fallPitCrash standing.
        // The checks that follow are the same for both.
        EXPECT_EQ(hero->statusHero, setHeroStatus ? StatusHero::run : StatusHero::fallPitCrash);
        EXPECT_EQ(hero->numberLaneOld, 0);
        EXPECT_EQ(hero->numberLaneNew, 0);
        EXPECT_NEAR(Position().x, 0.0f, kTolerance);
        EXPECT_NEAR(Position().y, 2.0f, kTolerance);  // the height is kept
        EXPECT_NEAR(hero->oldPointBefore.x, 0.0f, kTolerance);
        EXPECT_FALSE(hero->mesStartMove || hero->mesStartJump || hero->mesStartBack);
        EXPECT_TRUE(hero->doneMoveLeftRight && hero->doneJumpHero && hero->doneBackHero);
        EXPECT_EQ(hero->addMoreMove, 0);
        EXPECT_EQ(hero->handleJumpSkisWall, 0);
        EXPECT_EQ(hero->lastTypeCollider, TypeCollider::top);
        EXPECT_FALSE(hero->overBonusRoad || hero->checkFalling);
        EXPECT_EQ(hero->typeAniRun, TypeAniRun::runNormal);
        EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::runNormal);
        EXPECT_TRUE(hero->IsInvoking(&HeroController::CheckCeintBlock));
    }
}

TEST_F(HeroLifeCycleTest, ARestartInThePitCarRunsThePitCar) {
    // Must be set before ReStart, which reads it to choose the run clip; otherwise the result
    // would be runNormal.
    Modules::usePitCar = true;
    hero->ReStart(true);
    EXPECT_EQ(hero->typeAniRun, TypeAniRun::runPitCar);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::runPitCar);
}

TEST_F(HeroLifeCycleTest, TheChaserFallsBackOneLevelAfterTimeFarEnemyAndNoFurtherThanTwo) {
    Modules::distanceEnemy = 1;
    Modules::timeFarEnemy = 5;
    hero->ReStart(true);
    // 4.9 s stays below timeFarEnemy 5 and 4.9 + 0.2 = 5.1 s passes it, so the step from 1 to 2 is
    // caught between the two checks.
    Driver().StepFor(4.9);
    EXPECT_EQ(Modules::distanceEnemy, 1);
    Driver().StepFor(0.2);
    EXPECT_EQ(Modules::distanceEnemy, 2);
    // Called directly rather than waiting another 5 s: at level 2 the call must leave the value as
    // it is.
    hero->UpdateFarEnemy();
    EXPECT_EQ(Modules::distanceEnemy, 2);
}

TEST_F(HeroLifeCycleTest, AReviveRemovesTheItemModelsAndLowersTheMultiplier) {
    for (const char* name : {"Skis", "Magnet", "Cable"}) World().CreateObject(name, &hero->transform());
    engine::GameObject& label = World().CreateObject("TextXPoint");
    Modules::textXPointPlay = &label.AddComponent<engine::Text>();
    Modules::useXPoint = true;
    Modules::xPointPlayer = 4;
    Modules::numberXpoint = 2;
    hero->ResetItemUse();
    Driver().StepFrame();  // removals take effect at the end of the frame
    for (const char* name : {"Skis", "Magnet", "Cable"}) {
        EXPECT_EQ(hero->transform().Find(name), nullptr) << name;
    }
    EXPECT_EQ(Modules::xPointPlayer, 2);  // 4 less the multiplier's bonus 2
    EXPECT_EQ(Modules::textXPointPlay->text, "x2");
}

TEST_F(HeroLifeCycleTest, AMenuCopyLosesItsBodyAndColliderAndIgnoresTheRun) {
    engine::GameObject& copy = World().Instantiate(*Modules::listHeroUse.front());
    auto& menu = *copy.GetComponent<HeroController>();
    Driver().StepFrame();
    menu.SetupShowMenu(1);
    Driver().StepFrame();
    EXPECT_EQ(copy.GetComponent<engine::Rigidbody>(), nullptr);
    EXPECT_FALSE(menu.myCollider);
    // Both calls have to be harmless on a copy whose body and collider are gone. 12 frames would
    // carry a running hero 5 units to the next lane, so x 0 means the move never began.
    menu.ReStart(true);
    menu.MoveLeft(true);
    Driver().StepFrames(12);
    EXPECT_NEAR(copy.transform().position().x, 0.0f, kTolerance);
}

TEST_F(HeroLifeCycleTest, TheDebugKeyTGrantsSneakersOnlyWithDebugKeysOnTheRunningHero) {
    engine::GameObject& copy = World().Instantiate(*Modules::listHeroUse.front());
    auto& menu = *copy.GetComponent<HeroController>();
    // A value other than 0 marks the copy as a menu hero, which must not answer the key.
    menu.onlyShowMenu = 2;
    // Press and release get a frame each, because the request is raised by the release. It holds
    // for that one frame, so callers must read it before stepping again.
    const auto releaseT = [&] {
        Driver().KeyDown("T");
        Driver().StepFrame();
        Driver().KeyUp("T");
        Driver().StepFrame();
    };
    releaseT();
    EXPECT_FALSE(hero->DebugSneakersRequested());  // "debug.keys" is off by default

    sandbox.Settings().SetBool(engine::settings::kDebugKeys, true);
    releaseT();
    EXPECT_TRUE(hero->DebugSneakersRequested());
    EXPECT_FALSE(menu.DebugSneakersRequested());
    Driver().StepFrame();
    EXPECT_FALSE(hero->DebugSneakersRequested());  // only in the frame of the release

    // A hero that is not Modules::mainCharacter is not the running one.
    Modules::mainCharacter = copy;
    // With 0 the copy no longer counts as a menu hero, so mainCharacter alone decides which of the
    // two answers.
    menu.onlyShowMenu = 0;
    releaseT();
    EXPECT_TRUE(menu.DebugSneakersRequested());
    EXPECT_FALSE(hero->DebugSneakersRequested());
}

}  // namespace
}  // namespace qv
