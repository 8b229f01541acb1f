#include "tests/run/HeroFixture.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <memory>

namespace qv {
namespace {

using test::HeroTest;

// What one jump did, stepped at 0.02 s frames until its fall began.
struct JumpTrace {
    float takeOff = 0.0f;
    float top = 0.0f;
    // From the first frame at maxHeightJump to the frame the fall began.
    double hover = 0.0;
    bool fell = false;
};

class HeroJumpsTest : public HeroTest {
protected:
    // Takes off with `start` and steps until the fall begins (at most 8 s).
    template <class Start>
    JumpTrace Jump(Start start) {
        JumpTrace trace;
        trace.takeOff = Position().y;
        trace.top = trace.takeOff;
        start();
        int reached = -1;
        for (int frame = 1; frame <= 400; ++frame) {
            Driver().StepFrame();
            trace.top = std::max(trace.top, Position().y);
            if (reached < 0 && hero->maxHeightJump - Position().y <= 0.0f) reached = frame;
            if (!hero->mesStartJump) {
                trace.fell = reached >= 0;
                trace.hover = static_cast<double>(frame - reached) * kFrame;
                break;
            }
        }
        return trace;
    }
};

// The hover counts frame time; each counter may take one frame more than its time when the sum of
// 0.02 steps lands a hair below it.
TEST_F(HeroJumpsTest, EachJumpRisesToItsHeightAndHoversItsTimeAtTheTop) {
    struct Case {
        const char* name;
        bool* item;
        bool command;    // MoveUp; otherwise the item's own take-off (JumpHero)
        float height;    // above take-off, or the absolute height for a trampoline
        bool absolute;
        double hover;    // seconds at the top
        float timeFollow;  // the camera's smooth time during the rise
    };
    for (const Case c : {Case{"plain", nullptr, true, 5.0f, false, 0.2, 1.0f},
                         // sneakers: 0.3 s of their own, then the 0.2 s of every jump
                         Case{"sneakers", &Modules::usePower, true, 7.0f, false, 0.5, 1.0f},
                         // trampoline: 2 s, then 0.2 s; it rises to y 20
                         Case{"trampoline", &Modules::useJumper, false, 20.0f, true, 2.2, 0.1f}}) {
        SCOPED_TRACE(c.name);
        Settle();
        if (c.item) *c.item = true;
        const JumpTrace trace = Jump([&] {
            if (c.command) hero->MoveUp(true);
            else hero->JumpHero();
            EXPECT_FLOAT_EQ(cameraController->timeFollow, c.timeFollow);
        });
        if (c.item) *c.item = false;
        ASSERT_TRUE(trace.fell);
        EXPECT_NEAR(trace.top, c.absolute ? c.height : trace.takeOff + c.height, kTolerance);
        EXPECT_NEAR(trace.hover, c.hover, 2 * kFrame + 1e-6);
        EXPECT_TRUE(hero->checkFalling);
        EXPECT_TRUE(hero->myRigidbody->useGravity);
        EXPECT_FALSE(hero->myRigidbody->isKinematic);
    }
}

TEST_F(HeroJumpsTest, ASneakerJumpUnderALowCeilingKeepsThePlainHeightAndThePowerClip) {
    struct Case {
        const char* name;
        float roofAbove;  // the roof's underside above the take-off
        float height;
    };
    // The power jump needs jumpPowerHeight 7 + 3.6 = 10.6 units of room.
    for (const Case c : {Case{"low roof", 9.6f, 5.0f}, Case{"high roof", 11.6f, 7.0f}, Case{"open sky", 0.0f, 7.0f}}) {
        SCOPED_TRACE(c.name);
        Settle();
        engine::GameObject* roof = c.roofAbove > 0.0f ? &AddRoof(Position().y + c.roofAbove) : nullptr;
        Driver().StepFrame();
        Modules::usePower = true;
        const JumpTrace trace = Jump([&] {
            hero->MoveUp(true);
            EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::jumpPower);
        });
        Modules::usePower = false;
        EXPECT_NEAR(trace.top - trace.takeOff, c.height, kTolerance);
        if (roof) World().Destroy(*roof);
        Driver().StepFrames(40);
    }
}

TEST_F(HeroJumpsTest, AJumpIsRefusedUntilTheHeroTouchesSomethingAgain) {
    hero->MoveUp(true);
    EXPECT_EQ(hero->statusHero, StatusHero::jump);
    EXPECT_FALSE(hero->doneJumpHero);
    hero->MoveUp(true);
    EXPECT_EQ(hero->addMoreMove, 3);
    EXPECT_EQ(Modules::jumpCount, 1);
}

TEST_F(HeroJumpsTest, DroppingOutOfTheBonusRoadPlaysTheClipOfItsCauseOnce) {
    struct Case {
        int typeAni;
        TypeAniRun clip;
    };
    engine::GameObject& effect = World().CreateObject("PanelBGEffectBonus");
    Modules::panelBGEffectBonus = effect;
    for (const Case c : {Case{0, TypeAniRun::fallNormal}, Case{1, TypeAniRun::dieBack}, Case{2, TypeAniRun::idleMenu}}) {
        SCOPED_TRACE(c.typeAni);
        Modules::statusGame = StatusGame::play;
        effect.SetActive(false);
        hero->overBonusRoad = false;
        hero->SwitchToRun(TypeAniRun::runNormal);
        hero->SetDownBonusRoad(c.typeAni);
        EXPECT_EQ(Modules::statusGame, StatusGame::bonusEffect);
        EXPECT_TRUE(hero->overBonusRoad);
        EXPECT_EQ(hero->mesAniRunNow, c.clip);
        EXPECT_TRUE(effect.activeSelf());
        // A second drop while the effect runs does nothing.
        hero->SetDownBonusRoad(c.typeAni == 1 ? 2 : 1);
        EXPECT_EQ(hero->mesAniRunNow, c.clip);
    }
}

// The bonus-road gate lifts the hero; while the full-screen effect covers the picture the hero is
// hidden and moved to the centre lane, and it is shown and dropped only once the track has turned
// the bonus road around.
TEST_F(HeroJumpsTest, TheBonusRoadRiseHidesTheHeroUnderTheEffectAndDropsItWhenTheRoadRuns) {
    hero->MoveLeft(true);
    Driver().StepFrames(12);
    ASSERT_EQ(hero->numberLaneOld, -1);

    auto controller = std::make_shared<engine::AnimatorController>("BGEffectBonus");
    controller->AddState("Hidden", nullptr);
    controller->AddState("BGEffectBonusRoadShow", nullptr);
    controller->AddState("Closing", nullptr);
    controller->SetEntryState("Hidden");
    controller->AddTransition("Hidden", "BGEffectBonusRoadShow", {.trigger = "TriOpen"});
    controller->AddTransition("BGEffectBonusRoadShow", "Closing", {.trigger = "TriClose"});
    engine::GameObject& effect = World().CreateObject("PanelBGEffectBonus");
    auto& animator = effect.AddComponent<engine::Animator>(controller);
    effect.SetActive(false);
    Modules::panelBGEffectBonus = effect;

    Modules::statusGame = StatusGame::bonusEffect;
    hero->JumpHero();
    EXPECT_TRUE(effect.activeSelf());
    EXPECT_TRUE(hero->myRigidbody->isKinematic);
    // numSpeedAct 2 x speedJumpBonus 6 = 12 units per second, slowing to 8: 10 units within 1.5 s.
    Driver().StepFor(1.5);
    EXPECT_NEAR(Position().y, hero->jumpBonusHeight, kTolerance);
    EXPECT_TRUE(hero->hideMeshBonus);
    EXPECT_EQ(hero->numberLaneOld, 0);
    EXPECT_NEAR(Position().x, 0.0f, kTolerance);
    EXPECT_FALSE(hero->myCollider->activeSelf());
    EXPECT_EQ(animator.currentStateName(), "Closing");
    Driver().StepFor(1.0);  // held at the top while the track runs the bonus road backward
    EXPECT_NEAR(Position().y, hero->jumpBonusHeight, kTolerance);
    EXPECT_TRUE(hero->mesStartJump);

    Modules::startBonusRoad = true;
    Driver().StepFrame();
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_FALSE(Modules::startBonusRoad);
    EXPECT_FALSE(hero->hideMeshBonus);
    EXPECT_TRUE(hero->myCollider->activeSelf());
    EXPECT_EQ(hero->statusHero, StatusHero::fall);
    Driver().StepFor(0.25);  // the 0.2 s hover of every jump, then the fall
    EXPECT_FALSE(hero->mesStartJump);
    EXPECT_TRUE(hero->checkFalling);
    EXPECT_TRUE(hero->myRigidbody->useGravity);
}

// Every 0.5 s (armed by the restart) the ray up from the hero decides whether the head-start
// hoverbike may launch: not under a roof of the track, whatever lies on "Default" overhead aside.
TEST_F(HeroJumpsTest, TheCeilingCheckForbidsTheHoverbikeUnderARoofWithinHalfASecond) {
    engine::GameObject& roof = AddRoof(6.0f);
    roof.SetLayer("RNQ-Roof");
    Driver().StepFor(0.55);
    EXPECT_FALSE(Modules::allowUseHoverbike);

    roof.SetActive(false);
    Driver().StepFor(0.55);
    EXPECT_TRUE(Modules::allowUseHoverbike);  // open sky

    roof.SetLayer("Default");
    roof.SetActive(true);
    Modules::allowUseHoverbike = false;
    Driver().StepFor(0.55);
    EXPECT_FALSE(Modules::allowUseHoverbike);  // a "Default" object overhead changes nothing

    roof.SetActive(false);
    Modules::gameGuide = "YES";  // nor does anything in the tutorial
    Driver().StepFor(0.55);
    EXPECT_FALSE(Modules::allowUseHoverbike);
}

TEST_F(HeroJumpsTest, TheBalloonRisesToItsHeightLevelsTheCameraAndBeginsItsDescentAtTheTop) {
    Modules::statusGame = StatusGame::flyScene;
    cameraController->transform().SetEulerAngles({20.0f, 0.0f, 0.0f});
    // The take-off clip (1.5 s at numSpeedAni 3: 0.5 s) ends, and the flight starts.
    hero->CallAniNew(hero->aniMoveUp, TypeAniRun::balloonUp, false, 1.0f, 0.0f, HeroController::kNoSpeedCap);
    Driver().StepFrames(27);
    ASSERT_TRUE(hero->mesFlyBalloon);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::balloonDriver);
    EXPECT_TRUE(hero->myRigidbody->isKinematic);
    EXPECT_FALSE(hero->myRigidbody->useGravity);
    // The camera levels out at 70 degrees per second: 20 degrees take 0.29 s, 15 frames.
    const float tiltBefore = cameraController->transform().eulerAngles().x;
    Driver().StepFrames(5);
    EXPECT_NEAR(cameraController->transform().eulerAngles().x, std::max(0.0f, tiltBefore - 70.0f * 0.1f), 0.05f);
    Driver().StepFrames(15);
    EXPECT_NEAR(cameraController->transform().eulerAngles().x, 0.0f, 0.05f);

    // speedFlying = numSpeedAct 2 x speedBalloonFly 15 = 30 units per second: 100 units in 3.3 s.
    int frames = 0;
    while (hero->mesFlyBalloon && frames < 400) {
        Driver().StepFrame();
        ++frames;
        ASSERT_LE(Position().y, hero->balloonHeight + kTolerance);
    }
    ASSERT_FALSE(hero->mesFlyBalloon);
    EXPECT_NEAR(Position().y, hero->balloonHeight, kTolerance);
    // With timeFlying 0 the descent is due in the first frame at the top: the balloon let go
    // (SetFallBalloon) in the frame it got there.
    EXPECT_LE(hero->timeFlying, hero->runTimeFlying);
    EXPECT_FALSE(hero->isFlying);
    EXPECT_TRUE(hero->checkFalling);
    EXPECT_FALSE(hero->myRigidbody->isKinematic);
}

}  // namespace
}  // namespace qv
