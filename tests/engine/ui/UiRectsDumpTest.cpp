// The ui-rects diagnostic: which widgets it lists, where (top-left pixels), whether a press at
// the centre reaches them, and that the file is rewritten only when the list changes.
#include "engine/ui/UiRectsDump.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/TempFolder.h"

#include <nlohmann/json.hpp>

using namespace engine;
using qv::test::UiFixture;

namespace {

struct RectsDump : UiFixture {
    qv::test::TempFolder folder;
    UiRectsDump* dump = nullptr;

    void SetUp() override {
        UiFixture::SetUp();
        dump = &world().AddService<UiRectsDump>(folder / "rects.json");
    }
    Button& MakeButton(const std::string& name, glm::vec2 center, glm::vec2 size, Transform* parent = nullptr) {
        return Panel(name, center, size, parent).gameObject().AddComponent<Button>();
    }
    nlohmann::json File() const { return nlohmann::json::parse(qv::test::ReadFile(folder / "rects.json")); }
};

TEST_F(RectsDump, ListsTheActiveInteractableWidgetsByPathInTopLeftPixels) {
    // 200 x 100 centred 300 units above the screen's centre (360, 640): left 260, and its top edge
    // 640 + 300 + 50 = 990 units up, so 1280 - 990 = 290 pixels from the top.
    MakeButton("Play", {0, 300}, {200, 100});
    MakeButton("Off", {0, 0}, {50, 50}).interactable = false;
    MakeButton("Hidden", {0, -200}, {50, 50}).gameObject().SetActive(false);
    Panel("Toggle", {-200, -400}, {80, 40}).gameObject().AddComponent<Toggle>();
    Panel("Picture", {200, 0}, {80, 80});  // drawn, but takes no pointer
    driver.StepFrame();

    const auto doc = File();
    EXPECT_EQ(doc["write"], 1);
    EXPECT_EQ(doc["screen"], (nlohmann::json{{"width", 720}, {"height", 1280}}));
    ASSERT_EQ(doc["widgets"].size(), 2u) << doc.dump(1);
    EXPECT_EQ(doc["widgets"][0],
              (nlohmann::json{{"path", "Canvas/Play"}, {"kind", "Button"}, {"left", 260}, {"top", 290},
                              {"width", 200}, {"height", 100}, {"reachable", true}}));
    EXPECT_EQ(doc["widgets"][1]["path"], "Canvas/Toggle");
    EXPECT_EQ(doc["widgets"][1]["kind"], "Toggle");
}

TEST_F(RectsDump, AWidgetUnderADialogIsListedAsUnreachable) {
    MakeButton("Play", {0, 0}, {200, 100});
    RectTransform& dialog = Panel("Dialog", {0, 0}, {600, 600});  // a later sibling, drawn on top
    MakeButton("Close", {0, 200}, {100, 60}, &dialog.transform());
    driver.StepFrame();
    const auto widgets = dump->Collect();
    ASSERT_EQ(widgets.size(), 2u);
    EXPECT_EQ(widgets[0].path, "Canvas/Play");
    EXPECT_FALSE(widgets[0].reachable);
    EXPECT_EQ(widgets[1].path, "Canvas/Dialog/Close");
    EXPECT_TRUE(widgets[1].reachable);
}

TEST_F(RectsDump, RewritesTheFileOnlyWhenTheListChanges) {
    Button& play = MakeButton("Play", {0, 0}, {200, 100});
    driver.StepFrames(3);
    EXPECT_EQ(dump->writes(), 1);
    // A dialog opening: a new widget, then its rectangle moving while it animates.
    MakeButton("Close", {0, 300}, {100, 60});
    driver.StepFrame();
    EXPECT_EQ(dump->writes(), 2);
    play.GetComponent<RectTransform>()->anchoredPosition = glm::vec2(0.0f, 10.0f);
    driver.StepFrames(2);
    EXPECT_EQ(dump->writes(), 3);
    play.gameObject().SetActive(false);
    driver.StepFrame();
    EXPECT_EQ(dump->writes(), 4);
    EXPECT_EQ(File()["write"], 4);
    EXPECT_EQ(File()["widgets"].size(), 1u);
}

TEST_F(RectsDump, AFileThatCannotBeWrittenIsLoggedOnceAndTheGameGoesOn) {
    log::Capture capture;
    UiRectsDump unwritable(world(), folder / "no-such-folder" / "rects.json");
    MakeButton("Play", {0, 0}, {200, 100});
    unwritable.OnDraw();
    unwritable.OnDraw();
    EXPECT_EQ(unwritable.writes(), 0);
    int warnings = 0;
    for (const std::string& line : capture.Lines()) warnings += line.find("ui-rects file") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

}  // namespace
