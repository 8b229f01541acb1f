// Canvas scaling on several screens, anchoring, and conversions between world, screen and UI points.
#include "engine/ui/CameraView.h"
#include "tests/engine/ui/UiFixture.h"

#include <cmath>
#include <string>
#include <vector>

using namespace engine;
using qv::test::UiFixture;

namespace {

constexpr float kTol = 1e-3f;

void ExpectRect(const Rect& r, glm::vec2 min, glm::vec2 size) {
    EXPECT_NEAR(r.min.x, min.x, kTol);
    EXPECT_NEAR(r.min.y, min.y, kTol);
    EXPECT_NEAR(r.size.x, size.x, kTol);
    EXPECT_NEAR(r.size.y, size.y, kTol);
}

struct ScreenCase {
    int width, height;
    float match;  // 1 height, 0 width
    float scale;
    glm::vec2 canvasSize;
    glm::vec2 cornerMin;  // screen min of a 100 x 50 box anchored top-right at (-20, -30)
    glm::vec2 barWidth;   // x: screen width of a bar stretched across with 20 units each side
};

struct CanvasScaling : UiFixture, ::testing::WithParamInterface<ScreenCase> {};

TEST_P(CanvasScaling, AnchoredAndStretchedRectanglesFollowTheScreen) {
    const ScreenCase& c = GetParam();
    RectTransform& corner = Box("Corner", {-20, -30}, {100, 50});
    corner.anchorMin = corner.anchorMax = {1, 1};
    RectTransform& bar = Box("Bar", {0, 0}, {-40, 10});
    bar.anchorMin = {0, 0.5f};
    bar.anchorMax = {1, 0.5f};

    canvas->matchWidthOrHeight = c.match;
    driver.SetScreenSize(c.width, c.height);  // no frame needed: rectangles read the screen

    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5f);
    EXPECT_NEAR(canvas->size().x, c.canvasSize.x, kTol);
    EXPECT_NEAR(canvas->size().y, c.canvasSize.y, kTol);
    ExpectRect(corner.screenRect(), c.cornerMin, glm::vec2(100, 50) * c.scale);
    EXPECT_NEAR(bar.screenRect().width(), c.barWidth.x, kTol);
}

// Corner pivot (canvas) = canvas size - (20, 30); its min = pivot - (50, 25); screen = canvas * scale.
INSTANTIATE_TEST_SUITE_P(
    Screens, CanvasScaling,
    ::testing::Values(
        // reference: 1 pixel per unit; min (720-70, 1280-55)
        ScreenCase{720, 1280, 1.0f, 1.0f, {720, 1280}, {650, 1225}, {680, 0}},
        // 1920 / 1280 = 1.5, width agrees: canvas stays 720 x 1280
        ScreenCase{1080, 1920, 1.0f, 1.5f, {720, 1280}, {975, 1837.5f}, {1020, 0}},
        // tall phone matched to height: 2340 / 1280 = 1.828125, canvas 1080 / 1.828125 = 590.769 wide;
        // min x = 1080 - 70 * 1.828125 = 952.03125, y = 1225 * 1.828125 = 2239.453; bar 1080 - 40 * 1.828125
        ScreenCase{1080, 2340, 1.0f, 1.828125f, {590.76923f, 1280}, {952.03125f, 2239.453125f}, {1006.875f, 0}},
        // the same phone matched to width: 1080 / 720 = 1.5, canvas 720 x 1560; min (975, (1560-55) * 1.5)
        ScreenCase{1080, 2340, 0.0f, 1.5f, {720, 1560}, {975, 2257.5f}, {1020, 0}}),
    [](const auto& info) {
        return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) +
               (info.param.match == 1.0f ? "ByHeight" : "ByWidth");
    });

TEST_F(UiFixture, PivotScaleAndLocalPositionPlaceAChildInItsParent) {
    RectTransform& parent = Box("Parent", {100, 0}, {200, 200});
    parent.transform().SetLocalScale({2, 2, 1});  // doubles everything below, about its pivot
    RectTransform& child = Box("Child", {0, 0}, {20, 10}, &parent.transform());
    child.anchorMin = child.anchorMax = {0, 0};  // bottom-left corner of the parent
    child.pivot = {0, 0};

    // Parent pivot at canvas (460, 640), its rect 400 x 400 from (260, 440): the child sits at that corner.
    ExpectRect(child.canvasRect(), {260, 440}, {40, 20});
    // Local positions are relative to the parent's pivot: the corner is (-100, -100) in parent units.
    EXPECT_NEAR(child.localPosition().x, -100, kTol);
    child.SetLocalPosition({0, 0});
    EXPECT_NEAR(child.anchoredPosition.x, 100, kTol);
    ExpectRect(child.canvasRect(), {460, 640}, {40, 20});
    EXPECT_NEAR(child.ScreenToLocalPoint({470, 650}).x, 5, kTol);  // 10 pixels / scale 2
}

TEST_F(UiFixture, WorldScreenAndCanvasPointsConvertThroughTheBoundCamera) {
    GameObject& cam = world().CreateObject("Camera");
    cam.transform().SetPosition({0, 0, -10});
    canvas->camera = &cam.AddComponent<qv::test::FixtureCamera>();
    canvas->planeDistance = 10.0f;  // the canvas plane is the world's z = 0
    driver.SetScreenSize(1080, 1920);

    // At depth 10 the view is 2 * 10 * tan(30 deg) = 11.547 high and 11.547 * 1080 / 1920 = 6.495 wide.
    const float halfWidth = 10.0f * std::tan(glm::radians(30.0f)) * 1080.0f / 1920.0f;
    const glm::vec3 onRightEdge = canvas->WorldToScreenPoint({halfWidth, 0, 0});
    EXPECT_NEAR(onRightEdge.x, 1080, 0.01f);
    EXPECT_NEAR(onRightEdge.y, 960, 0.01f);
    EXPECT_NEAR(onRightEdge.z, 10, kTol);
    EXPECT_NEAR(canvas->WorldToCanvasPoint({0, 0, 0}).x, 360, kTol);  // centre of 720 x 1280 units

    // A coin in the world far ahead lands on the canvas point it is seen at, and back again.
    const glm::vec3 coin{1.5f, -2.0f, 30.0f};
    const glm::vec2 uiPoint = canvas->WorldToCanvasPoint(coin);
    const glm::vec3 screen = canvas->WorldToScreenPoint(coin);
    const glm::vec3 back = canvas->ScreenToWorldPoint(screen);
    EXPECT_NEAR(glm::length(back - coin), 0, 1e-3f);

    // A widget at that canvas point has a world position on the canvas plane, on the camera's ray to the coin.
    RectTransform& icon = Box("Icon", uiPoint - glm::vec2(360, 640), {10, 10});
    const glm::vec3 onPlane = icon.WorldPosition();
    EXPECT_NEAR(onPlane.z, 0, kTol);
    // The ray from (0,0,-10) to the coin crosses z = 0 at a quarter of the way: 10 of 40 units.
    EXPECT_NEAR(onPlane.x, coin.x * 0.25f, 1e-3f);
    EXPECT_NEAR(onPlane.y, coin.y * 0.25f, 1e-3f);
}

TEST(CameraView, OrthographicAndRotatedViewsRoundTrip) {
    CameraView v;
    v.position = {2, 3, 4};
    v.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));  // looks along +x
    for (const bool ortho : {false, true}) {
        v.orthographic = ortho;
        const glm::vec3 world{12, 4, 3};
        const glm::vec3 s = v.WorldToScreenPoint(world, {720, 1280});
        EXPECT_NEAR(s.z, 10, kTol);  // 10 units along +x in front
        EXPECT_NEAR(glm::length(v.ScreenToWorldPoint(s, {720, 1280}) - world), 0, 1e-3f) << ortho;
    }
}

// The root canvases the UiSystem finds as canvases are shown, hidden, disabled, moved and destroyed:
// those on, by sorting order, equal orders in tree order; a canvas under another is part of it.
TEST_F(UiFixture, CanvasesFollowTheSceneWithoutBeingSearchedFor) {
    const auto names = [this] {
        std::vector<std::string> out;
        for (const Canvas* c : ui().Canvases()) out.push_back(c->name());
        return out;
    };
    const auto makeCanvas = [this](const std::string& name, int order, Transform* parent = nullptr) -> Canvas& {
        GameObject& o = world().CreateObject(name, parent);
        o.AddComponent<RectTransform>();
        Canvas& c = o.AddComponent<Canvas>();
        c.sortingOrder = order;
        return c;
    };
    Canvas& top = makeCanvas("Top", 5);
    Canvas& second = makeCanvas("Second", 0);
    makeCanvas("Nested", 9, &canvas->transform());
    GameObject& hiddenHolder = world().CreateObject("Holder");
    hiddenHolder.SetActive(false);
    makeCanvas("Hidden", 0, &hiddenHolder.transform());
    Canvas& disabled = makeCanvas("Disabled", 0);
    disabled.SetEnabled(false);
    EXPECT_EQ(names(), (std::vector<std::string>{"Canvas", "Second", "Top"}));

    second.transform().SetAsFirstSibling();  // tree order breaks the tie with "Canvas"
    hiddenHolder.SetActive(true);            // its canvas is a root canvas one level down
    disabled.SetEnabled(true);
    EXPECT_EQ(names(), (std::vector<std::string>{"Second", "Canvas", "Hidden", "Disabled", "Top"}));

    canvas->gameObject().SetActive(false);  // hides "Nested" with it
    second.transform().SetParent(&top.transform());
    world().Destroy(disabled.gameObject());
    driver.StepFrame();
    EXPECT_EQ(names(), (std::vector<std::string>{"Hidden", "Top"}));
    canvas->gameObject().SetActive(true);
    EXPECT_EQ(names(), (std::vector<std::string>{"Canvas", "Hidden", "Top"}));
}

}  // namespace
