// Pointer routing: the top-most raycast target wins, masks clip hits, a dialog blocks the page,
// presses that end elsewhere or turn into drags do not click; draw order; touch areas.
#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchArea.h"
#include "tests/engine/ui/UiFixture.h"

#include <vector>

using namespace engine;
using qv::test::UiFixture;

namespace {

struct Routing : UiFixture {
    std::vector<std::string> clicks;

    Button& MakeButton(const std::string& name, glm::vec2 center, glm::vec2 size, Transform* parent = nullptr) {
        RectTransform& r = Panel(name, center, size, parent);
        Button& b = r.gameObject().AddComponent<Button>();
        b.onClick().AddListener([this, name] { clicks.push_back(name); });
        return b;
    }
};

TEST_F(Routing, OverlappingButtonsTheLaterSiblingIsOnTop) {
    MakeButton("Below", {0, 0}, {200, 200});
    MakeButton("Above", {50, 0}, {200, 200});
    driver.Tap(At({0, 0}));     // both cover it: the later one is drawn on top
    driver.Tap(At({-90, 0}));   // only the first covers it
    EXPECT_EQ(clicks, (std::vector<std::string>{"Above", "Below"}));
}

TEST_F(Routing, ACaptionOverAButtonDoesNotBlockItAndADisabledButtonSwallowsTheClick) {
    Button& back = MakeButton("Back", {0, 0}, {300, 300});
    Button& front = MakeButton("Front", {0, 0}, {100, 100});
    RectTransform& caption = Box("Caption", {0, 0}, {400, 400});
    caption.gameObject().AddComponent<Text>().text = "Play";  // not a raycast target
    driver.Tap(At({0, 0}));
    front.interactable = false;
    driver.Tap(At({0, 0}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Front"}));
    (void)back;
}

TEST_F(Routing, AMaskClipsHitsToItsRectangle) {
    MakeButton("Behind", {0, 0}, {600, 600});
    RectTransform& viewport = Box("Viewport", {0, 0}, {200, 200});
    viewport.gameObject().AddComponent<RectMask>();
    MakeButton("Row", {0, 100}, {200, 200}, &viewport.transform());  // its upper half sticks out of the mask

    driver.Tap(At({0, 50}));   // inside the mask and the row
    driver.Tap(At({0, 150}));  // on the row's clipped half: passes to what is behind
    EXPECT_EQ(clicks, (std::vector<std::string>{"Row", "Behind"}));

    const auto clip = ui().DrawList().back().clip;
    ASSERT_TRUE(clip.has_value());
    EXPECT_EQ(*clip, (Rect{{260, 540}, {200, 200}}));
}

TEST_F(Routing, AnOpenDialogBlocksThePageUntilItCloses) {
    MakeButton("PagePlay", {0, -200}, {200, 100});
    RectTransform& dialog = Panel("Dialog", {0, 0}, {720, 1280});  // full-screen dimmer
    MakeButton("DialogClose", {0, 200}, {100, 100}, &dialog.transform());

    driver.Tap(At({0, -200}));
    driver.Tap(At({0, 200}));
    dialog.gameObject().SetActive(false);
    driver.Tap(At({0, -200}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"DialogClose", "PagePlay"}));
}

TEST_F(Routing, APressReleasedElsewhereOrDraggedAwayDoesNotClick) {
    Button& a = MakeButton("A", {-200, 0}, {100, 100});
    MakeButton("B", {200, 0}, {100, 100});
    driver.PointerDown(0, At({-200, 0}));
    driver.StepFrame();
    EXPECT_TRUE(a.pressed());
    driver.PointerUp(0, At({200, 0}));
    driver.StepFrame();
    EXPECT_FALSE(a.pressed());
    // A press that moves 40 pixels but stays on the button (nothing above it drags) still clicks.
    driver.Drag(At({-200, 0}), At({-200, 40}), 2);
    EXPECT_EQ(clicks, (std::vector<std::string>{"A"}));
}

TEST_F(Routing, CanvasesDrawBySortingOrderAndTreesParentFirst) {
    GameObject& overlay = world().CreateObject("Overlay");
    overlay.AddComponent<RectTransform>();
    overlay.AddComponent<Canvas>().sortingOrder = 5;
    Panel("Toast", {0, 0}, {50, 50}, &overlay.transform());
    RectTransform& page = Panel("Page", {0, 0}, {700, 700});
    Panel("Row", {0, 0}, {100, 100}, &page.transform());
    Panel("Footer", {0, -300}, {700, 50});
    Box("Hidden", {0, 0}, {10, 10}).gameObject().AddComponent<Image>().SetEnabled(false);

    std::vector<std::string> order;
    for (const auto& item : ui().DrawList()) order.push_back(item.graphic->name());
    EXPECT_EQ(order, (std::vector<std::string>{"Page", "Row", "Footer", "Toast"}));
    EXPECT_EQ(ui().Raycast(At({0, 0}))->name(), "Toast");
}

TEST_F(Routing, TouchAreaReportsDownHoldEachFrameAndUpWherever) {
    RectTransform& pad = Panel("Pad", {0, 0}, {720, 640});
    pad.gameObject().GetComponent<Image>()->color.a = 0.0f;  // invisible, still hit
    TouchArea& area = pad.gameObject().AddComponent<TouchArea>();
    std::vector<std::string> events;
    area.onDown().AddListener([&](glm::vec2 p) { events.push_back("down " + std::to_string(int(p.y))); });
    area.onHold().AddListener([&](glm::vec2 p) { events.push_back("hold " + std::to_string(int(p.y))); });
    area.onUp().AddListener([&](glm::vec2 p) { events.push_back("up " + std::to_string(int(p.y))); });

    driver.PointerDown(0, {360, 640});
    driver.StepFrame();
    driver.StepFrame();
    driver.PointerMove(0, {360, 1200});  // off the pad: the press is still the pad's
    driver.StepFrame();
    driver.PointerUp(0, {360, 1250});
    driver.StepFrame();
    driver.StepFrame();
    EXPECT_EQ(events, (std::vector<std::string>{"down 640", "hold 640", "hold 1200", "up 1250"}));
}

}  // namespace
