/*
 * Checks the scenery effects one component at a time: height fog, turning sky, spinning model,
 * traffic light and blob shadow. Each test creates an object, adds the component, sets its public
 * fields, steps the sandbox driver and reads back what was written to a material, a transform or
 * the render settings. The game state the effects react to (statusGame, reducedEffect,
 * mainCharacter and the two pages) is passed through the static Modules, so it has to be set
 * before the step that should see it.
 */
#include "run/ChangeHeightFog.h"
#include "run/ChangeLightFence.h"
#include "run/RotateSkyBox.h"
#include "run/RotateZModels.h"
#include "run/ShadowFixed.h"

#include "state/Modules.h"
#include "tests/support/game/GameSandbox.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace qv {
namespace {

constexpr float kTolerance = 1e-3f;

class WorldEffectsTest : public test::GameTest {
protected:
    engine::World& World() { return sandbox.World(); }
    // Returns a reference into the world's render settings, so each read sees what the latest
    // update wrote.
    engine::FogSettings& Fog() { return engine::RenderSettings::Of(World()).fog; }
};

TEST_F(WorldEffectsTest, FogAndBackdropThinWithTheHerosHeightInTheBalloon) {
    engine::GameObject& hero = World().CreateObject("Hero");
    Modules::mainCharacter = &hero;
    auto& fog = World().CreateObject("Camera").AddComponent<ChangeHeightFog>();
    fog.matBGFakeCity = std::make_shared<engine::Material>("FakeCity");
    Modules::statusGame = StatusGame::flyScene;

    struct Case {
        float height;
        float start, end, opacity;
    };
    // share a = height / 50: start max(0, 70 - 70a), end max(30, 130 - 130a), opacity max(1 - a, 0)
    const Case cases[] = {
        {0.0f, 70.0f, 130.0f, 1.0f},
        {10.0f, 56.0f, 104.0f, 0.8f},
        {25.0f, 35.0f, 65.0f, 0.5f},
        {50.0f, 0.0f, 30.0f, 0.0f},
        {80.0f, 0.0f, 30.0f, 0.0f},
        {-10.0f, 84.0f, 156.0f, 1.2f},  // below the ground the line goes on
    };
    // Height 80 shows the clamps: a = 1.6 gives start 70 - 112 = -42, raised to 0, end 130 - 208 =
    // -78, raised to 30, and opacity -0.6, raised to 0. At -10, a = -0.2 and there is no upper
    // clamp, hence an opacity of 1.2.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        hero.transform().SetPosition({0.0f, c.height, 0.0f});
        sandbox.Driver().StepFor(0.02);
        EXPECT_NEAR(Fog().startDistance, c.start, kTolerance);
        EXPECT_NEAR(Fog().endDistance, c.end, kTolerance);
        EXPECT_NEAR(fog.matBGFakeCity->color.a, c.opacity, kTolerance);
        // Only the alpha follows the height; the colour itself has to stay untouched.
        EXPECT_EQ(fog.matBGFakeCity->color.r, 1.0f);
    }

    // The values are read before another frame runs: statusGame is still flyScene, so an update
    // would write the figures for height -10 again.
    fog.ResetValue();
    EXPECT_EQ(Fog().startDistance, 70.0f);
    EXPECT_EQ(Fog().endDistance, 130.0f);
    EXPECT_EQ(fog.matBGFakeCity->color.a, 1.0f);

    // In flyScene a height of 10 would give start 56 and opacity 0.8, so unchanged values show
    // that the status is what stops the effect.
    Modules::statusGame = StatusGame::play;  // the same height outside the balloon changes nothing
    hero.transform().SetPosition({0.0f, 10.0f, 0.0f});
    sandbox.Driver().StepFor(0.1);
    EXPECT_EQ(Fog().startDistance, 70.0f);
    EXPECT_EQ(fog.matBGFakeCity->color.a, 1.0f);
}

TEST_F(WorldEffectsTest, TheSkyTurnsWithGameTimeUnlessEffectsAreReduced) {
    auto& sky = World().CreateObject("Sky").AddComponent<RotateSkyBox>();
    sky.myMatSky = std::make_shared<engine::Material>("Sky");
    sky.speed = 2.0f;
    sandbox.Driver().StepFor(1.5);
    // "_Rotation" = game time x speed, written in the last frame's update
    EXPECT_NEAR(sky.myMatSky->GetFloat("_Rotation"), World().time().time * 2.0f, kTolerance);
    // The comparison above would also hold if both sides were 0; 1.5 s x 2 = 3 has to be reached
    // as well, less a small margin.
    EXPECT_GT(sky.myMatSky->GetFloat("_Rotation"), 2.9f);

    // With reducedEffect at 2 the property must keep its exact value, even though game time runs
    // on for another second.
    Modules::reducedEffect = 2;
    const float frozen = sky.myMatSky->GetFloat("_Rotation");
    sandbox.Driver().StepFor(1.0);
    EXPECT_EQ(sky.myMatSky->GetFloat("_Rotation"), frozen);
}

TEST_F(WorldEffectsTest, ATiltedBoardThumbnailSpinsAboutItsOwnUpAxisAndKeepsItsTilt) {
    engine::GameObject& board = World().CreateObject("Board");
    board.transform().SetEulerAngles({30.0f, 0.0f, 0.0f});
    const glm::vec3 upBefore = board.transform().up();
    const glm::vec3 forwardBefore = board.transform().forward();
    auto& spin = board.AddComponent<RotateZModels>();
    spin.beYModel = true;
    // Repeats the tilt set on the board, because StopRotate is expected to bring back the pose
    // held before the spin.
    spin.originAngle = {30.0f, 0.0f, 0.0f};
    spin.StartRotate();

    sandbox.Driver().StepFor(0.5);  // 25 steps of 0.02 s at 100 degrees a second: about 50 degrees

    const glm::vec3 up = board.transform().up();
    EXPECT_NEAR(glm::length(up - upBefore), 0.0f, kTolerance);  // the tilt stays
    // acos yields 0 to 180 degrees, so this measures the turn correctly only below half a
    // revolution; about 50 degrees is well inside.
    const float turned = glm::degrees(std::acos(glm::dot(board.transform().forward(), forwardBefore)));
    // The step count is taken from the world's clock instead of a fixed 25, so a frame more or
    // less does not upset the expected angle.
    const int steps = static_cast<int>(std::lround(World().time().time / 0.02f));
    EXPECT_NEAR(turned, steps * 2.0f, 0.05f);  // 2 degrees per step, about the model's own up axis

    spin.StopRotate();
    EXPECT_FALSE(spin.startStatus);
    // The pose is back at once, with no frame in between. The 0.2 s that follow would add about 20
    // degrees if the spin were still running.
    EXPECT_NEAR(glm::length(board.transform().forward() - forwardBefore), 0.0f, kTolerance);
    sandbox.Driver().StepFor(0.2);
    EXPECT_NEAR(glm::length(board.transform().forward() - forwardBefore), 0.0f, kTolerance);
}

TEST_F(WorldEffectsTest, ATrafficLightWithoutYellowAlternatesRedAndGreen) {
    engine::GameObject& lamp = World().CreateObject("Lamp");
    lamp.AddComponent<engine::MeshRenderer>();
    auto& light = lamp.AddComponent<ChangeLightFence>();
    light.lightRed = std::make_shared<engine::Material>("Red");
    light.lightGreen = std::make_shared<engine::Material>("Green");
    sandbox.Driver().StepFrame();
    ASSERT_TRUE(light.myMesh);
    EXPECT_TRUE(light.lightRedNow);

    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i) {
        // Calling the change directly leaves the random wait out of the test. The lamp starts on
        // red, so the first call shows green.
        light.UpdateNewLight();
        shown.push_back(light.myMesh->sharedMaterial()->name);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Green", "Red", "Green", "Red"}));

    // The cycle goes on from where the loop above left it: red was shown last, so the four calls
    // give green, yellow, red and green again.
    light.lightYellow = std::make_shared<engine::Material>("Yellow");
    shown.clear();
    for (int i = 0; i < 4; ++i) {
        light.UpdateNewLight();
        shown.push_back(light.myMesh->sharedMaterial()->name);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Green", "Yellow", "Red", "Green"}));
}

// UpdateNewLight is not called here, so the change has to come from the component's own timer.
TEST_F(WorldEffectsTest, TheFirstChangeComesWithinTheRandomBounds) {
    engine::GameObject& lamp = World().CreateObject("Lamp");
    lamp.AddComponent<engine::MeshRenderer>();
    auto& light = lamp.AddComponent<ChangeLightFence>();
    light.lightRed = std::make_shared<engine::Material>("Red");
    light.lightGreen = std::make_shared<engine::Material>("Green");
    sandbox.Driver().StepFor(4.9);  // the least wait is 5 s
    EXPECT_TRUE(light.lightRedNow);
    sandbox.Driver().StepFor(5.2);  // the most is 10 s
    EXPECT_FALSE(light.lightRedNow);
}

class BlobShadowTest : public WorldEffectsTest {
protected:
    // No frame is stepped here, so the shadow's fields and both pages are in place before its
    // first update; each test's first StepFrame makes the shadow.
    void SetUp() override {
        mainPage = &World().CreateObject("ContainMainGame");
        highScorePage = &World().CreateObject("ContainHighScore");
        highScorePage->SetActive(false);
        Modules::containMainGame = mainPage;
        Modules::containHighScore = highScorePage;

        engine::GameObject& ground = World().CreateObject("Ground");
        // The scale of 20 makes the ground reach from -10 to 10 in x and z, so the tests' hero
        // positions all lie above it and only height decides whether the ray hits.
        ground.transform().SetPosition({0.0f, -0.5f, 0.0f});  // top face at y 0
        ground.transform().SetLocalScale({20.0f, 1.0f, 20.0f});
        ground.AddComponent<engine::BoxCollider>();

        shadowTemplate = &World().CreateObject("FakeShadow");
        shadowTemplate->SetActive(false);
        engine::GameObject& hero = World().CreateObject("Hero");
        hero.transform().SetPosition({5.0f, 3.0f, 0.0f});
        shadow = &hero.AddComponent<ShadowFixed>();
        shadow->fakeShadow = shadowTemplate;
        shadow->pointRaycast = &hero;
        shadow->colliderAllow = engine::LayerMask::Everything();
        heroObject = &hero;
    }

    engine::GameObject* mainPage = nullptr;
    engine::GameObject* highScorePage = nullptr;
    engine::GameObject* shadowTemplate = nullptr;
    engine::GameObject* heroObject = nullptr;
    ShadowFixed* shadow = nullptr;
};

TEST_F(BlobShadowTest, OneShadowSitsJustAboveTheGroundUnderThePageShown) {
    sandbox.Driver().StepFrame();
    ASSERT_TRUE(shadow->shadowShow);
    engine::GameObject* made = shadow->shadowShow.Get();
    EXPECT_TRUE(made->activeSelf());
    EXPECT_EQ(made->transform().parent(), &mainPage->transform());
    // The shadow keeps the hero's x and z but takes its y from the ground: 0 plus a lift of 0.1,
    // the same for a hero at height 3 or 2.
    EXPECT_NEAR(glm::length(made->transform().position() - glm::vec3(5.0f, 0.1f, 0.0f)), 0.0f, kTolerance);

    heroObject->transform().SetPosition({-3.0f, 2.0f, 1.0f});
    sandbox.Driver().StepFrame();
    EXPECT_EQ(shadow->shadowShow.Get(), made);  // reused
    EXPECT_NEAR(glm::length(made->transform().position() - glm::vec3(-3.0f, 0.1f, 1.0f)), 0.0f, kTolerance);

    heroObject->transform().SetPosition({0.0f, 60.0f, 0.0f});  // the ground is beyond the ray
    sandbox.Driver().StepFrame();
    EXPECT_FALSE(made->activeSelf());

    // The hero is back at a height that showed a shadow before, so only the status can be keeping
    // it hidden.
    Modules::statusGame = StatusGame::bonusEffect;
    heroObject->transform().SetPosition({0.0f, 2.0f, 0.0f});
    sandbox.Driver().StepFrame();
    EXPECT_FALSE(made->activeSelf());

    // After this, made must not be used again: the shadow it points to is gone once the frame has
    // run.
    shadow->RemoveShadow();
    sandbox.Driver().StepFrame();
    EXPECT_FALSE(shadow->shadowShow);
}

TEST_F(BlobShadowTest, WithNeitherPageShownTheShadowIsLeftAlone) {
    sandbox.Driver().StepFrame();
    engine::GameObject* made = shadow->shadowShow.Get();
    ASSERT_NE(made, nullptr);
    // The high score page is hidden since SetUp, so now neither is shown. At height 60 a working
    // update would hide the shadow, as in the test above. It is a child of the main page, but
    // activeSelf reports its own flag, not the parent's.
    mainPage->SetActive(false);
    heroObject->transform().SetPosition({0.0f, 60.0f, 0.0f});
    sandbox.Driver().StepFrame();
    EXPECT_TRUE(made->activeSelf());  // neither hidden
    EXPECT_NEAR(made->transform().position().x, 5.0f, kTolerance);  // nor moved
}

}  // namespace
}  // namespace qv
