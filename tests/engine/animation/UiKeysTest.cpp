// Animator keys on UI objects: position and rotation keys move and turn rectangles; colour, fill
// and sprite keys from a designer's file; an unscaled animator opens a dialog at time scale 0.
#include "engine/animation/AnimationLoader.h"
#include "engine/animation/Animator.h"
#include "tests/engine/ui/UiFixture.h"

#include <memory>

using namespace engine;
using qv::test::UiFixture;

namespace {

constexpr float kTol = 1e-3f;

std::shared_ptr<AnimatorController> OneState(std::shared_ptr<AnimationClip> clip) {
    auto controller = std::make_shared<AnimatorController>("Test");
    controller->AddState("Play", std::move(clip));
    return controller;
}

TEST_F(UiFixture, PositionAndRotationKeysMoveAndTurnTheRectangle) {
    RectTransform& box = Box("Box", {0, 0}, {400, 400});
    RectTransform& light = Panel("Light", {0, 0}, {20, 20}, &box.transform());
    auto clip = std::make_shared<AnimationClip>("Swing", 1.0f);
    clip->AddPositionKeys("Light", {{0.0f, {0, 0, 0}}, {1.0f, {100, -50, 0}}});
    clip->AddRotationKeys("", {{0.0f, {0, 0, 0}}, {1.0f, {0, 0, 180}}});
    box.gameObject().AddComponent<Animator>(OneState(clip));

    driver.StepFrames(10, 0.05);  // half the clip: the light at (50, -25), the box a quarter turn round
    // (50, -25) turned 90 degrees is (25, 50).
    EXPECT_NEAR(light.ComputeFrame().pivotInCanvas.x, 360 + 25, kTol);
    EXPECT_NEAR(light.ComputeFrame().pivotInCanvas.y, 640 + 50, kTol);
    driver.StepFrames(12, 0.05);
    EXPECT_NEAR(light.anchoredPosition.x, 100, kTol);
    EXPECT_NEAR(std::abs(box.screenTurn()), glm::radians(180.0f), kTol);
    EXPECT_NEAR(light.ComputeFrame().pivotInCanvas.x, 360 - 100, kTol);
}

TEST_F(UiFixture, ColourFillAndSpriteKeysFromAFileDriveImages) {
    RectTransform& lamp = Box("Lamp", {0, 0}, {100, 100});
    Image& glow = *Panel("Glow", {0, 0}, {100, 100}, &lamp.transform()).gameObject().GetComponent<Image>();
    Image& ring = *Panel("Ring", {0, 0}, {100, 100}, &lamp.transform()).gameObject().GetComponent<Image>();
    ring.type = Image::Type::Filled;
    const auto controller = AnimationLoader::ControllerFromText(R"({
        "clips": [ { "name": "Blink", "length": 1, "tracks": [
            { "path": "Glow", "property": "color", "keys": [[0, [1, 0, 0, 1]], [1, [0, 0, 1, 0.5]]] },
            { "path": "Glow", "property": "sprite", "keys": [[0, "lamp_off"], [0.5, "lamp_on"]] },
            { "path": "Ring", "property": "fillAmount", "keys": [[0, 0], [1, 2]] },
            { "path": "Ring", "property": "sprite", "keys": [[0, 7]] } ] } ],
        "states": [ { "name": "Blink", "clip": "Blink" } ] })", "lamp.json");
    ASSERT_NE(controller, nullptr);
    lamp.gameObject().AddComponent<Animator>(controller);

    driver.StepFrames(5, 0.05);  // 0.25 s: a quarter of the way, the first sprite still shown
    EXPECT_NEAR(glow.color.r, 0.75f, kTol);
    EXPECT_NEAR(glow.color.b, 0.25f, kTol);
    EXPECT_NEAR(glow.color.a, 0.875f, kTol);
    EXPECT_EQ(glow.sprite.name, "lamp_off");
    EXPECT_NEAR(ring.fillAmount(), 0.5f, kTol);
    driver.StepFrames(6, 0.05);  // past the end: the last keys hold, the fill clamped to 1
    EXPECT_EQ(glow.sprite.name, "lamp_on");
    EXPECT_NEAR(ring.fillAmount(), 1.0f, kTol);
    EXPECT_TRUE(ring.sprite.empty());  // its sprite track was not names: left out of the clip
}

// A pause dialog opens while the game stands still: its animator follows unscaled time.
TEST_F(UiFixture, AnUnscaledAnimatorOpensADialogAtTimeScaleZero) {
    RectTransform& dialog = Panel("Dialog", {0, 0}, {500, 300});
    auto idle = std::make_shared<AnimationClip>("Idle", 1.0f, WrapMode::Loop);
    auto open = std::make_shared<AnimationClip>("Open", 0.3f);
    open->AddScaleKeys("", {{0.0f, glm::vec3(0.0f)}, {0.3f, glm::vec3(1.0f)}});
    auto controller = std::make_shared<AnimatorController>("Dialog");
    controller->AddState("Idle", idle);
    controller->AddState("Open", open);
    controller->AddTransition("Any", "Open", {.trigger = "TriOpen"});
    auto& animator = dialog.gameObject().AddComponent<Animator>(controller);
    animator.SetUpdateMode(AnimatorUpdateMode::Unscaled);

    world().SetTimeScale(0.0f);
    animator.SetTrigger("TriOpen");
    driver.StepFrames(4, 0.05);  // 0.2 of 0.3 s
    EXPECT_TRUE(animator.IsInState("Open"));
    EXPECT_NEAR(dialog.canvasRect().width(), 500 * 0.2f / 0.3f, 0.01f);
    driver.StepFrames(4, 0.05);
    EXPECT_NEAR(dialog.canvasRect().width(), 500, kTol);
}

}  // namespace
