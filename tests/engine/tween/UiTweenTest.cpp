// Tweens on UI objects move their rectangles: a move ends on the rectangle it was sent to, a local
// move on its local position, a path through UI points, and a turn turns the rectangle.
#include "engine/tween/Tweens.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using qv::test::UiFixture;

namespace {

constexpr float kTol = 1e-3f;

struct UiTween : UiFixture {
    Tweens& tweens() { return Tweens::Of(world()); }
    static glm::vec2 Pivot(const RectTransform& r) { return r.ComputeFrame().pivotInCanvas; }
};

TEST_F(UiTween, AMoveEndsOnTheRectangleItWasSentTo) {
    RectTransform& panel = Box("Panel", {-100, 200}, {300, 300});
    RectTransform& card = Panel("Card", {50, 0}, {80, 40}, &panel.transform());
    RectTransform& slot = Box("Slot", {150, -400}, {80, 40});
    RectTransform& badge = Panel("Badge", {0, 0}, {10, 10});

    // 0.3 s at 60 frames a second is 18 frames; one more, as a tween first steps in the next frame.
    tweens().MoveTo(card.gameObject(), slot.transform().position(), {.time = 0.3f});
    tweens().MoveLocalTo(badge.gameObject(), {-200, 100, 0}, {.time = 0.3f});
    driver.StepFrames(9, 1.0 / 60.0);
    const glm::vec2 halfway = Pivot(card);
    EXPECT_GT(halfway.x, Pivot(panel).x + 50);  // under way: between where it was and the slot
    EXPECT_LT(halfway.x, Pivot(slot).x);
    driver.StepFrames(10, 1.0 / 60.0);

    EXPECT_FALSE(tweens().IsTweening(card.gameObject()));
    EXPECT_NEAR(Pivot(card).x, Pivot(slot).x, kTol);
    EXPECT_NEAR(Pivot(card).y, Pivot(slot).y, kTol);
    EXPECT_EQ(card.canvasRect().center(), slot.canvasRect().center());
    EXPECT_NEAR(badge.anchoredPosition.x, -200, kTol);
    EXPECT_NEAR(badge.anchoredPosition.y, 100, kTol);
}

TEST_F(UiTween, APathGoesThroughUiPointsAndATurnTurnsTheRectangle) {
    RectTransform& coin = Panel("Coin", {0, 0}, {20, 20});
    const glm::vec3 a = Box("A", {-300, 0}, {1, 1}).transform().position();
    const glm::vec3 b = Box("B", {-300, 400}, {1, 1}).transform().position();
    tweens().MoveAlongPath(coin.gameObject(), {a, b}, {.time = 0.2f});
    tweens().RotateTo(coin.gameObject(), {0, 0, 90}, {.time = 0.2f});
    driver.StepFrames(11, 1.0 / 60.0);  // 0.2 s is 12 frames, one more for the first step
    driver.StepFrames(2, 1.0 / 60.0);
    EXPECT_NEAR(Pivot(coin).x, 60, kTol);  // 360 - 300
    EXPECT_NEAR(Pivot(coin).y, 1040, kTol);
    EXPECT_NEAR(coin.screenTurn(), glm::radians(90.0f), kTol);
}

}  // namespace
