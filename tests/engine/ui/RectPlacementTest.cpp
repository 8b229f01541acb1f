// A UI object's Transform is its rectangle: local and world positions written through the Transform
// move the rectangle and read back where it is, anchors keep their meaning, and a z rotation turns
// the rectangle, its children and its hit area about the pivot.
#include "engine/ui/Button.h"
#include "tests/engine/ui/UiFixture.h"

#include <glm/gtc/constants.hpp>

#include <vector>

using namespace engine;
using qv::test::UiFixture;

namespace {

constexpr float kTol = 1e-3f;
// Canvas units taken through world points on a plane where one unit is about 0.009 world units.
constexpr float kPlaneTol = 0.02f;

void ExpectNear(glm::vec2 actual, glm::vec2 expected, float tol = kTol) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
}

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tol = kTol) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

glm::vec2 PivotInCanvas(const RectTransform& r) { return r.ComputeFrame().pivotInCanvas; }

struct AnchorCase {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot;
    glm::vec2 anchored;  // the anchored position that local (40, -30) gives in a 400 x 200 parent
};

class LocalPositionThroughTheTransform : public UiFixture, public ::testing::WithParamInterface<AnchorCase> {};

// The parent is 400 x 200 at the canvas centre (360, 640) with its pivot in the middle.
TEST_P(LocalPositionThroughTheTransform, MovesThePivotFromTheParentPivotAndKeepsTheAnchors) {
    const AnchorCase& c = GetParam();
    RectTransform& parent = Box("Parent", {0, 0}, {400, 200});
    RectTransform& child = Box("Child", {0, 0}, {20, 20}, &parent.transform());
    child.anchorMin = c.anchorMin;
    child.anchorMax = c.anchorMax;
    child.pivot = c.pivot;
    if (c.anchorMin != c.anchorMax) child.sizeDelta = {-20, -20};

    child.transform().SetLocalPosition({40, -30, 5});
    ExpectNear(PivotInCanvas(child), glm::vec2(400, 610));
    ExpectNear(child.anchoredPosition, c.anchored);
    ExpectNear(child.transform().localPosition(), {40, -30, 5});  // z stays the Transform's own

    // The anchors keep their meaning: the parent grows, the anchored offset stays.
    parent.sizeDelta = {600, 300};
    ExpectNear(child.anchoredPosition, c.anchored);
    const glm::vec2 anchorPoint = c.anchorMin + (c.anchorMax - c.anchorMin) * c.pivot;
    ExpectNear(PivotInCanvas(child), glm::vec2(360, 640) + (anchorPoint - 0.5f) * glm::vec2(600, 300) + c.anchored);
}

INSTANTIATE_TEST_SUITE_P(
    Anchors, LocalPositionThroughTheTransform,
    ::testing::Values(
        // anchored at the parent's pivot: the anchored position is the local position
        AnchorCase{"Centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {40, -30}},
        // the top-right corner is (200, 100) from the parent's pivot: (40, -30) - (200, 100)
        AnchorCase{"TopRight", {1, 1}, {1, 1}, {0.5f, 0.5f}, {-160, -130}},
        // stretched across with its pivot at the bottom-left: its anchor point is (-200, -100)
        AnchorCase{"Stretched", {0, 0}, {1, 1}, {0, 0}, {240, 70}}),
    [](const auto& info) { return std::string(info.param.name); });

// Cards placed by code at three local positions in one container land on three rectangles, not on
// the container's pivot.
TEST_F(UiFixture, ObjectsPlacedByLocalPositionDrawAtThoseSpots) {
    RectTransform& container = Box("Container", {0, -200}, {0, 0});
    const std::vector<glm::vec3> spots{{-490, 0, 0}, {250, 0, 0}, {-490, 100, 0}};
    std::vector<RectTransform*> cards;
    for (const glm::vec3& spot : spots) {
        RectTransform& card = Panel("Card", {0, 0}, {240, 90}, &container.transform());
        card.transform().SetLocalPosition(spot);
        cards.push_back(&card);
    }
    for (std::size_t i = 0; i < spots.size(); ++i) {
        ExpectNear(cards[i]->canvasRect().center(), glm::vec2(360, 440) + glm::vec2(spots[i]));
    }
    const auto items = ui().DrawList();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_NE(items[0].screenRect, items[1].screenRect);
    EXPECT_NE(items[0].screenRect, items[2].screenRect);
}

// An object placed by its Transform before it became a UI object stays there; one that stops being
// a UI object stays where its rectangle was.
TEST_F(UiFixture, AddingOrRemovingTheRectangleKeepsThePlace) {
    GameObject& badge = world().CreateObject("Badge", &canvas->transform());
    badge.transform().SetLocalPosition({120, -40, 0});
    auto& rect = badge.AddComponent<RectTransform>();
    ExpectNear(PivotInCanvas(rect), {480, 600});
    rect.anchoredPosition = {10, 20};
    world().Destroy(rect);
    driver.StepFrame();
    ExpectNear(badge.transform().localPosition(), {10, 20, 0});
}

// With the canvas bound to a camera, a UI object's world position is its pivot on the canvas plane,
// and writing a world position (SetPosition, Instantiate at a point, re-parenting) puts it there.
TEST_F(UiFixture, WorldPositionIsThePivotOnTheCanvasPlane) {
    GameObject& cam = world().CreateObject("Camera");
    cam.transform().SetPosition({0, 0, -10});
    canvas->camera = &cam.AddComponent<qv::test::FixtureCamera>();
    canvas->planeDistance = 10.0f;  // the plane is the world's z = 0
    driver.SetScreenSize(1080, 1920);

    RectTransform& panel = Box("Panel", {100, 50}, {300, 300});
    panel.transform().SetLocalScale({2, 2, 1});
    RectTransform& icon = Box("Icon", {-40, 30}, {10, 10}, &panel.transform());
    RectTransform& target = Box("Target", {-200, -300}, {10, 10});
    ExpectNear(icon.transform().position(), icon.WorldPosition());
    EXPECT_NEAR(icon.transform().position().z, 0, kTol);

    icon.transform().SetPosition(target.transform().position());
    ExpectNear(PivotInCanvas(icon), PivotInCanvas(target), kPlaneTol);
    // In the panel's units: the target is (-300, -350) canvas units from the panel's pivot, scale 2.
    ExpectNear(icon.transform().localPosition(), {-150, -175, 0}, kPlaneTol);

    GameObject& copy = world().Instantiate(icon.gameObject(), panel.WorldPosition(), glm::quat(1, 0, 0, 0), &panel.transform());
    ExpectNear(PivotInCanvas(*copy.GetComponent<RectTransform>()), PivotInCanvas(panel), kPlaneTol);

    // Moved to another parent keeping its place on the screen.
    icon.transform().SetParent(&canvas->transform(), true);
    ExpectNear(PivotInCanvas(icon), PivotInCanvas(target), kPlaneTol);
    ExpectNear(icon.anchoredPosition, target.anchoredPosition, kPlaneTol);
    EXPECT_NEAR(icon.transform().localScale().x, 2, kTol);
}

TEST_F(UiFixture, ZRotationTurnsTheRectangleAndItsChildrenAboutThePivot) {
    RectTransform& dial = Panel("Dial", {0, 0}, {200, 100});
    RectTransform& lamp = Panel("Lamp", {100, 0}, {20, 20}, &dial.transform());
    dial.transform().SetLocalEulerAngles({0, 0, 90});

    // A quarter turn counter-clockwise takes the lamp from the right of the pivot to above it.
    ExpectNear(PivotInCanvas(lamp), {360, 740});
    EXPECT_NEAR(lamp.screenTurn(), glm::half_pi<float>(), kTol);
    // The dial's upright bounds are now 100 wide and 200 high.
    ExpectNear(dial.screenRect().min, {310, 540});
    ExpectNear(dial.screenRect().size, {100, 200});
    // The draw list keeps the upright rectangle and the turn about the pivot.
    const auto items = ui().DrawList();
    EXPECT_EQ(items[0].screenRect, (Rect{{260, 590}, {200, 100}}));
    ExpectNear(items[0].turnPivot, {360, 640});
    // A local point of the dial turns with it, and back.
    ExpectNear(dial.LocalToScreenPoint({50, 10}), {350, 690});
    ExpectNear(dial.ScreenToLocalPoint({350, 690}), {50, 10});
}

TEST_F(UiFixture, ATurnedButtonIsHitInsideItsTurnedShapeOnly) {
    RectTransform& bar = Panel("Bar", {0, 0}, {200, 20});
    bar.transform().SetLocalEulerAngles({0, 0, 45});
    int clicks = 0;
    bar.gameObject().AddComponent<Button>().onClick().AddListener([&] { ++clicks; });

    driver.Tap(At({60, 60}));   // on the bar's diagonal: 85 units along it
    EXPECT_EQ(clicks, 1);
    driver.Tap(At({60, -60}));  // inside its upright bounds (about +-78), off the turned bar
    driver.Tap(At({90, 0}));    // where the bar was before it turned
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiFixture, ARectangleScaledToNothingTakesNoHit) {
    RectTransform& card = Panel("Card", {0, 0}, {200, 200});
    int clicks = 0;
    card.gameObject().AddComponent<Button>().onClick().AddListener([&] { ++clicks; });
    card.transform().SetLocalScale({0, 0, 1});  // a pop-in before it starts
    driver.Tap(At({0, 0}));
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(card.ContainsScreenPoint(At({50, 50})));
}

}  // namespace
