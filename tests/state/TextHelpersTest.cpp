// The label that grows with its text, and the font tool that sets one font on every leaf text.

#include "state/AutoScaleUILabel.h"
#include "state/ChangeFont.h"

#include "tests/support/FrameDriver.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;

constexpr float kTolerance = 1e-4f;

// One label goes through all the cases in turn, so the width must be worked out afresh from each
// text. Adding to the last width would fail on the third case, which has to match the second.
TEST(AutoScaleUILabel, WidensTheBackgroundByCharactersNotBytes) {
    qv::test::FrameDriver driver;
    engine::World& world = driver.world();
    auto& backgroundObject = world.CreateObject("Background");
    auto& background = backgroundObject.AddComponent<engine::RectTransform>();
    background.sizeDelta = {130.0f, 40.0f};
    auto& labelObject = world.CreateObject("Label", &backgroundObject.transform());
    auto& labelRect = labelObject.AddComponent<engine::RectTransform>();
    // The label starts 20 narrower than its background, and that margin must hold at each new
    // width.
    labelRect.sizeDelta = {110.0f, 40.0f};
    auto& text = labelObject.AddComponent<engine::Text>();
    auto& label = labelObject.AddComponent<AutoScaleUILabel>();
    label.background = &background;

    struct Case {
        const char* text;
        float width;
    };
    const Case cases[] = {
        {"", 100.0f},                 // widthStart alone
        {"0123456789", 170.0f},       // 100 + 10 x 7
        {"中文中文中文中文中文", 170.0f},  // ten characters, thirty bytes
    };
    for (const Case& c : cases) {
        text.text = c.text;
        // The text is only assigned above; the sizes follow when the frame runs.
        driver.StepFrame();
        EXPECT_NEAR(background.size().x, c.width, kTolerance) << c.text;
        EXPECT_NEAR(labelRect.size().x, c.width - 20.0f, kTolerance) << c.text;  // margin 130 - 110 kept
        EXPECT_NEAR(background.size().y, 40.0f, kTolerance);
    }
}

// A leaf is an object without children. Root carries a text too, so a tool that changed every text
// it found would be caught.
TEST(ChangeFont, SetsTheFontOnLeafTextsOnlyAndMakesRoomForIt) {
    qv::test::FrameDriver driver;
    engine::World& world = driver.world();
    auto& root = world.CreateObject("Root");
    auto& parentText = root.AddComponent<engine::Text>();  // has children: not examined
    auto& leaf = world.CreateObject("Leaf", &root.transform());
    auto& leafRect = leaf.AddComponent<engine::RectTransform>();
    // The height of 20 is too low for the new font, so the tool has to raise it, while the width
    // of 80 must stay.
    leafRect.sizeDelta = {80.0f, 20.0f};
    auto& leafText = leaf.AddComponent<engine::Text>();
    leafText.fontSize = 28;
    auto& tool = world.CreateObject("Tool").AddComponent<ChangeFont>();
    tool.font = {"cjk-sc"};

    tool.ChangeAllTextFont();
    EXPECT_EQ(leafText.font.name, "cjk-sc");
    EXPECT_NE(parentText.font.name, "cjk-sc");
    EXPECT_NEAR(leafRect.size().y, 38.0f, kTolerance);  // font size 28 + 10
    EXPECT_NEAR(leafRect.size().x, 80.0f, kTolerance);

    tool.ChangeAllTextFont();
    // The scene holds two texts. A list that was not emptied between the runs would now have four
    // entries.
    EXPECT_EQ(tool.allT.size(), 2u);  // collected again on the second run
}

}  // namespace
