/*
 * Builds the chaser and the camera rig inside a sandbox world and checks what a run relies on. The
 * chaser test only inspects the freshly built object and steps no frames. The camera test is a
 * timed sequence: hero first, then the rig, then CallStart, then the animator trigger, with frames
 * stepped between so that the handover flag can be read before and after the start clip.
 */
#include "content/CameraRig.h"
#include "content/ChaserTemplate.h"
#include "run/EnemyController.h"
#include "run/HeroController.h"
#include "state/Modules.h"
#include "tests/support/game/GameSandbox.h"

#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using M = Modules;

class ChaserAndCameraTemplatesTest : public test::GameTest {
protected:
    void SetUp() override { sandbox.World().paths().assetsDir = QV_SOURCE_DIR "/assets"; }
};

TEST_F(ChaserAndCameraTemplatesTest, TheChaserHasItsClipsATriggerAKinematicBodyAndStandsBehindTheHero) {
    engine::GameObject& chaserObject = ChaserTemplate::Build(sandbox.World());
    const auto* chaser = chaserObject.GetComponent<EnemyController>();
    ASSERT_NE(chaser, nullptr);
    // Each clip must also be registered with the chaser's animator under its own name, since a
    // clip that is set but unknown there could not be found by that name.
    for (const auto& clip : {chaser->aniRun, chaser->aniJump, chaser->aniFall, chaser->aniStan, chaser->aniAttack,
                             chaser->aniIdleStart, chaser->aniLeftGrab, chaser->aniRightGrab}) {
        ASSERT_NE(clip, nullptr);
        EXPECT_TRUE(chaser->aniEnemy->HasClip(clip->name())) << clip->name();
    }
    const auto* body = chaserObject.GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->isKinematic);
    const auto* trigger = chaserObject.GetComponent<engine::BoxCollider>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->isTrigger);
    // Near is about 5 units behind the hero; far lies farther back, as the glides need.
    EXPECT_NEAR(chaser->pointZNear, -5.0f, 1.0f);
    // Z grows forward, so farther back means a smaller number: with near at -5, far has to be
    // below -5.
    EXPECT_LT(chaser->pointZFar, chaser->pointZNear);
    EXPECT_FLOAT_EQ(chaserObject.transform().position().z, chaser->pointZNear);
    EXPECT_GT(chaserObject.transform().childCount(), 0);
}

TEST_F(ChaserAndCameraTemplatesTest, TheCameraHandsOverAtTheEndOfItsStartAnimation) {
    engine::GameObject& heroObject = sandbox.World().CreateObject("Hero");
    heroObject.AddComponent<HeroController>();
    // Set before the rig is built and started, because the camera is later expected to follow
    // exactly this object.
    M::mainCharacter = heroObject;
    CameraController& camera = CameraRig::Build(sandbox.World());
    auto* animator = camera.GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(camera.transform().parent()->gameObject().name(), "CameraRig");

    camera.CallStart();
    sandbox.Driver().StepFor(1.0);  // the menu: nothing starts the animation yet
    EXPECT_FALSE(camera.mesStartFollow);
    animator->SetTrigger("TriPlay");
    // The clip's 1.2 s plus one 0.1 s poll ends at about 1.3 s, so 2 s leaves roughly 0.7 s to
    // spare.
    sandbox.Driver().StepFor(2.0);  // the start clip is 1.2 s; the test polls every 0.1 s
    EXPECT_TRUE(camera.mesStartFollow);
    EXPECT_EQ(camera.objectFollow.Get(), &heroObject);
    EXPECT_FALSE(animator->enabled());
}

}  // namespace
}  // namespace qv
