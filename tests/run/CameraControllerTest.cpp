/*
 * Drives the camera through its start animation, the follow, parked points, shakes and the debug
 * key, with simulated frames and no real clock. Two objects share the motion: the follow places
 * the camera object, while a shake moves the rig above it, so the tests read the camera's position
 * for the first and the rig's for the second. Most tests begin with `StartFollowing`; the first
 * one builds an animator and lets the camera take over by itself. Waits are chosen as many smooth
 * times, after which the eased value can be compared with its target.
 */
#include "run/CameraController.h"
#include "run/HeroController.h"
#include "state/Modules.h"
#include "tests/support/game/GameSandbox.h"

#include "engine/animation/Animator.h"
#include "engine/device/Settings.h"

#include <gtest/gtest.h>

#include <memory>

namespace qv {
namespace {

using M = Modules;

// A hero with the stand-in HeroController, and a camera under its rig. `StartFollowing` skips the
// start animation for the tests of the following itself.
class CameraControllerTest : public test::GameTest {
protected:
    void SetUp() override {
        engine::World& w = sandbox.World();
        heroObject = &w.CreateObject("Hero");
        hero = &heroObject->AddComponent<HeroController>();
        M::mainCharacter = heroObject;
        rig = &w.CreateObject("CameraRig");
        cameraObject = &w.CreateObject("MainCamera", &rig->transform());
    }

    // Kept out of SetUp so that a test can put an Animator on the camera object before the
    // controller joins it. `camera` stays null until this has run.
    CameraController& AddCamera() {
        camera = &cameraObject->AddComponent<CameraController>();
        return *camera;
    }

    // The frame comes before the field writes, so nothing that Start sets can overwrite the test's
    // offset and follow flag.
    void StartFollowing(const glm::vec3& offset) {
        AddCamera();
        driver().StepFrame();  // Start
        camera->objectFollow = heroObject;
        camera->deltaPoint = offset;
        camera->mesStartFollow = true;
        M::statusGame = StatusGame::play;
    }

    test::FrameDriver& driver() { return sandbox.Driver(); }
    glm::vec3 CameraAt() const { return cameraObject->transform().position(); }

    engine::GameObject* heroObject = nullptr;
    HeroController* hero = nullptr;
    engine::GameObject* rig = nullptr;
    engine::GameObject* cameraObject = nullptr;
    CameraController* camera = nullptr;
};

TEST_F(CameraControllerTest, TheStartAnimationHandsOverWhenItReachesItsRunState) {
    auto controller = std::make_shared<engine::AnimatorController>("Camera");
    controller->AddState("CameraMenuStart", std::make_shared<engine::AnimationClip>("CameraMenuStart", 3.0f, engine::WrapMode::Once));
    controller->AddState("CameraMenuRun", nullptr);
    // Exit time 1.0 is the clip's full length, so the run state is reached after 3 s: the checks
    // at 2.5 s and 3.5 s lie on either side of it.
    controller->AddTransition("CameraMenuStart", "CameraMenuRun", {.exitTime = 1.0f});
    auto& animator = cameraObject->AddComponent<engine::Animator>(controller);
    AddCamera();
    camera->originPoint = {0.0f, 5.0f, -8.0f};
    camera->originAngle = {20.0f, 0.0f, 0.0f};
    heroObject->transform().SetPosition({0.0f, 0.0f, 10.0f});
    M::statusGame = StatusGame::play;
    camera->CallStart();

    driver().StepFor(2.5);  // the animation runs 3 s: no hand-over, the camera stays home
    EXPECT_FALSE(camera->mesStartFollow);
    EXPECT_NEAR(glm::distance(CameraAt(), camera->originPoint), 0.0f, 1e-4f);

    driver().StepFor(1.0);
    ASSERT_TRUE(camera->mesStartFollow);
    // The animator has to be off from here on, or it could keep driving the same transform as the
    // follow.
    EXPECT_FALSE(animator.enabled());
    EXPECT_EQ(camera->objectFollow.Get(), heroObject);
    EXPECT_EQ(camera->deltaPoint, camera->originPoint);
    EXPECT_EQ(camera->originDeltaPoint, camera->originPoint);
    EXPECT_EQ(camera->deltaAngle, camera->originAngle);

    // The target is the hero plus the origin point: z is 10 - 8 = 2 and y is 0 + 5.
    driver().StepFor(3.0);  // smooth time 0.25 s: settled to 1e-3 after 3 s
    EXPECT_NEAR(glm::distance(CameraAt(), glm::vec3(0.0f, 5.0f, 2.0f)), 0.0f, 1e-3f);
    EXPECT_NEAR(cameraObject->transform().eulerAngles().x, 20.0f, 1e-2f);
}

TEST_F(CameraControllerTest, HeightDampingLowersTheClimbNearTheGround) {
    StartFollowing({0.0f, 3.0f, -6.0f});
    camera->timeFollow = 0.05f;
    struct Case {
        float heroY;
        bool flying;
        bool bonusRoad;
        float cameraY;  // hero y + 3 - damping
    };
    // Each case changes one condition. At 14 the damping would have taken 15 / 2.5 = 6 and left
    // the camera at 11, so 17 proves the cut-off.
    const Case cases[] = {
        {9.0f, false, false, 8.0f},       // 9 + 3 - (9 + 1) / 2.5
        {14.0f, false, false, 17.0f},     // 15 above the ground level: no damping
        {-18.0f, false, false, -16.08f},  // below -1 the ground is -20.7: -18 + 3 - 2.7 / 2.5
        {9.0f, true, false, 12.0f},       // a flight keeps the full offset
        {9.0f, false, true, 12.0f},       // so does the bonus road
    };
    for (const Case& c : cases) {
        M::useRocket = c.flying;
        hero->hideMeshBonus = c.bonusRoad;
        // Must be off for the damped cases: while the head start is still available the full
        // offset applies, as the last check of this test shows.
        M::allowUseHoverbike = false;
        heroObject->transform().SetPosition({0.0f, c.heroY, 0.0f});
        driver().StepFor(1.5);  // smooth time 0.05 s: settled
        EXPECT_NEAR(CameraAt().y, c.cameraY, 1e-3f) << "hero at " << c.heroY;
    }
    M::useRocket = false;
    hero->hideMeshBonus = false;
    M::allowUseHoverbike = true;  // the head start may still be used: no damping either
    heroObject->transform().SetPosition({0.0f, 9.0f, 0.0f});
    driver().StepFor(1.5);
    EXPECT_NEAR(CameraAt().y, 12.0f, 1e-3f);
}

// The shortened time is only borrowed. The camera starts 40 above a hero at height 0, and once it
// is near again the test's own value of 1.0 must be back, not a default.
TEST_F(CameraControllerTest, FarAboveTheHeroTheFollowTimeShortensUntilTheGapCloses) {
    M::useRocket = true;
    StartFollowing({0.0f, 3.0f, -6.0f});
    camera->timeFollow = 1.0f;
    cameraObject->transform().SetPosition({0.0f, 40.0f, -6.0f});
    driver().StepFrame();
    EXPECT_FLOAT_EQ(camera->timeFollow, CameraController::kFarAboveTimeFollow);
    driver().StepFor(3.0);
    EXPECT_LE(CameraAt().y, 16.0f);
    EXPECT_FLOAT_EQ(camera->timeFollow, 1.0f);
}

TEST_F(CameraControllerTest, AParkedCameraStaysPutThenEasesBackToTheHero) {
    StartFollowing({0.0f, 3.0f, -6.0f});
    // Parked for 1.5 s, then following with a smooth time of 0.2 s. The check at 1.4 s falls just
    // before the release; the one at 4.4 s leaves 2.9 s, over 14 smooth times, to settle.
    camera->SetPointAngle({0.0f, 19.5f, -5.5f}, {25.0f, 0.0f, 0.0f}, 1.5f, 0.2f);
    driver().StepFor(1.4);
    EXPECT_NEAR(glm::distance(CameraAt(), glm::vec3(0.0f, 19.5f, -5.5f)), 0.0f, 1e-4f);
    driver().StepFor(3.0);
    EXPECT_TRUE(camera->allowFollow);
    EXPECT_FLOAT_EQ(camera->timeFollow, 0.2f);
    EXPECT_NEAR(glm::distance(CameraAt(), glm::vec3(0.0f, 3.0f, -6.0f)), 0.0f, 1e-3f);
}

TEST_F(CameraControllerTest, OverlappingShakesLastUntilAfterTheLastAndTheRigReturnsToRest) {
    StartFollowing({0.0f, 3.0f, -6.0f});
    const glm::vec3 rest(1.0f, 2.0f, 3.0f);
    rig->transform().SetPosition(rest);
    camera->EnableCameraShake();
    driver().StepFor(0.2);
    EXPECT_GT(glm::distance(rig->transform().position(), rest), 0.0f);
    // The rig is displaced when this second shake begins, so the rest position must remain the one
    // taken before the first shake.
    camera->EnableCameraShake();  // 0.2 s after the first: the shake now ends at 0.6 s
    driver().StepFor(0.3);        // past the first one's end at 0.4 s
    EXPECT_TRUE(camera->cameraShake);
    driver().StepFor(0.15);
    EXPECT_FALSE(camera->cameraShake);
    // Compared exactly: the rig gets its remembered position back, not one reached by undoing
    // offsets.
    EXPECT_EQ(rig->transform().position(), rest);
    driver().StepFor(0.2);
    EXPECT_EQ(rig->transform().position(), rest);
}

TEST_F(CameraControllerTest, AShakeWhoseEndIsCancelledStillPutsTheRigBack) {
    StartFollowing({0.0f, 3.0f, -6.0f});
    const glm::vec3 rest(1.0f, 2.0f, 3.0f);
    rig->transform().SetPosition(rest);
    camera->EnableCameraShake();
    driver().StepFor(0.2);
    // No frame is stepped after this call, so the shake must end and the rig return within the
    // call itself. Disabling the component below has to do the same.
    camera->CallStart();
    EXPECT_FALSE(camera->cameraShake);
    EXPECT_EQ(rig->transform().position(), rest);

    camera->EnableCameraShake();
    driver().StepFor(0.2);
    camera->SetEnabled(false);
    EXPECT_FALSE(camera->cameraShake);
    EXPECT_EQ(rig->transform().position(), rest);
}

TEST_F(CameraControllerTest, AnglesAreSmoothedTheShortWayRound) {
    StartFollowing({0.0f, 3.0f, -6.0f});
    camera->timeFollow = 0.2f;
    cameraObject->transform().SetEulerAngles({0.0f, 10.0f, 0.0f});
    heroObject->transform().SetEulerAngles({0.0f, 350.0f, 0.0f});
    // Checked every frame, since a turn the long way, 340 degrees instead of 20, would end at the
    // same angle.
    for (int frame = 0; frame < 120; ++frame) {
        driver().StepFrame();
        const float y = cameraObject->transform().eulerAngles().y;
        // From 10 to 350 through 0, never through 180.
        ASSERT_TRUE(y <= 10.0f + 1e-3f || y >= 350.0f - 1e-3f) << "frame " << frame << " at " << y;
    }
    EXPECT_NEAR(cameraObject->transform().eulerAngles().y, 350.0f, 1e-2f);
}

TEST_F(CameraControllerTest, TheSpaceKeyShakesOnlyWhenTheDebugKeysAreOn) {
    StartFollowing({0.0f, 3.0f, -6.0f});
    // One camera serves both rounds, so the setting must take effect after Start has run. The 0.5
    // s at the end outlasts a 0.4 s shake, and releasing the key makes the next round a new press.
    for (const bool on : {false, true}) {
        sandbox.Settings().SetBool(engine::settings::kDebugKeys, on);
        driver().KeyDown("Space");
        driver().StepFrame();
        driver().KeyUp("Space");
        EXPECT_EQ(camera->cameraShake, on) << "debug keys " << on;
        driver().StepFor(0.5);
    }
}

}  // namespace
}  // namespace qv
