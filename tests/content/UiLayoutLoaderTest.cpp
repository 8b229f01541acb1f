// The page layout loader: a layout file builds its objects, widgets and game components with their
// fields set by name, and every bad entry is one warning naming the file, the object and the field,
// with the default kept.
#include "content/UiLayoutLoader.h"

#include "online/PageHighScore.h"
#include "tests/support/FrameDriver.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/MessageTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace qv {
namespace {

// Feeds layout texts to UiLayoutLoader and checks the objects, widgets and fields that come out,
// along with what was logged. Names are the link throughout: a layout text names styles and
// colours of this small style, other objects, and the fields and methods that Scoreboard declares.
// Good layouts must log nothing; each bad one must log a single line about its file and leave the
// default in place. The last test leaves the small style aside and builds the real sample page
// with the real style from the assets folder.
constexpr const char* kStyle = R"({
  "palette": {"white": "#FFFFFF", "ink": "#202020", "gold": "#FFCC00"},
  "fontSizes": {"body": 28, "title": 44},
  "styles": {
    "button.primary": {"sprite": "ui_button_primary", "color": "white"},
    "text.title": {"fontSize": "title", "color": "ink"}
  }
})";

// A page component of the scene that the layout wires without building it.
class Scoreboard final : public engine::ComponentOf<Scoreboard> {
public:
    // The layout names an object, yet this field holds a component: the loader looks on the named
    // object for one of the field's type and leaves the reference empty if there is none.
    engine::Ref<engine::Text> label;
    // Filled from a JSON array of object names, in the order written there.
    std::vector<engine::Ref<engine::GameObject>> rows;
    float speed = 1.0f;
    std::string title;
    glm::vec4 tint{0.0f};
    // Left out of DeclareRefs, so a layout cannot set it; it only records the calls that Take
    // receives, in order.
    std::vector<int> taken;

    void Take(int value) { taken.push_back(value); }
    // The names listed here are the keys a "bind" entry may use, so renaming a member also changes
    // what layout texts must say.
    void DeclareRefs(engine::RefVisitor& v) override { ENGINE_FIELDS(v, label, rows, speed, title, tint); }
    // The table is a function static: built on the first call, shared by all instances and valid
    // after the return, as the caller gets a pointer to it. A button can only be bound to a method
    // listed here, which is why "Take" works and "Leave" gives a warning.
    const engine::MessageTable* Messages() const override {
        static const auto table = engine::MessageTable::Of<Scoreboard>({{"Take", &Scoreboard::Take}});
        return &table;
    }
};

// Members are initialised in the order they are declared, so the driver and the style must stay
// above the loader, which takes both, and the driver above the board, which lives in its world.
struct LayoutFixture : ::testing::Test {
    test::FrameDriver driver;
    UiStyle style = UiStyle::FromJson(AssetJson::FromText(kStyle, "style.json"));
    UiLayoutLoader loader{driver.world(), style};
    // Made directly in the world and not by a layout, so it outlasts the layout roots that the
    // bad-entry test destroys between cases.
    Scoreboard* board = &driver.world().CreateObject("Board").AddComponent<Scoreboard>();

    // The file name given here is the one the expected warnings begin with, and the key
    // "Scoreboard" is what layouts use both under "bind" and as a button's target.
    UiLayout Build(const std::string& text) {
        return loader.Build(AssetJson::FromText(text, "ui/t.json"), nullptr, {{"Scoreboard", board}});
    }
};

// A canvas with a title, a button calling the bound page, a page of the game set by name, and two
// rows from one template.
constexpr const char* kGoodLayout = R"({
  "templates": {
    "Row": {"rect": {"size": [200, 40]}, "components": [{"type": "Image", "color": "gold"}],
            "children": [{"name": "Label", "rect": {}, "components": [{"type": "Text", "text": "row"}]}]}
  },
  "objects": [{
    "name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}],
    "children": [
      {"name": "Title", "rect": {"anchor": "top", "pivot": [0.5, 1], "position": [0, -20], "size": [600, 80]},
       "components": [{"type": "Text", "style": "text.title", "text": "Results"}]},
      {"name": "Ok", "rect": {"anchor": "center", "size": [300, 100]},
       "components": [{"type": "Image", "style": "button.primary"},
                      {"type": "Button", "onClick": [{"target": "Scoreboard", "method": "Take", "argument": 3}]}]},
      {"name": "RowA", "use": "Row", "rect": {"position": [0, -200]}},
      {"name": "RowB", "use": "Row", "active": false},
      {"name": "Stand", "rect": {}},
      {"name": "HighScore", "components": [{"type": "PageHighScore", "parentHero": "Stand", "scoreShow": 1200}]}
    ]
  }],
  "bind": {"Scoreboard": {"label": "Title", "rows": ["RowA", "RowB"], "speed": 2.5, "title": "Top",
                          "tint": "gold"}}
})";

TEST_F(LayoutFixture, AGoodFileBuildsItsTreeAndWiresFieldsByName) {
    engine::log::Capture log;
    const UiLayout layout = Build(kGoodLayout);

    ASSERT_EQ(layout.roots.size(), 1u);
    ASSERT_NE(layout.Find("Title"), nullptr);
    const auto* title = layout.Find("Title")->GetComponent<engine::Text>();
    EXPECT_EQ(title->text, "Results");
    // Two lookups lead to this number: the style "text.title" gives the size name "title", and the
    // font sizes map that to 44.
    EXPECT_EQ(title->fontSize, 44);  // the style's "title" size through "text.title"
    // The ink colour is #202020, so each channel is 32 / 255, about 0.125. The palette entry has
    // no alpha digits, and alpha comes out as 1.
    EXPECT_EQ(title->color, glm::vec4(0x20 / 255.0f, 0x20 / 255.0f, 0x20 / 255.0f, 1.0f));
    const auto* titleRect = layout.Find("Title")->GetComponent<engine::RectTransform>();
    // The word "top" stands for the point halfway across and at the upper edge, (0.5, 1).
    EXPECT_EQ(titleRect->anchorMin, glm::vec2(0.5f, 1.0f));
    EXPECT_EQ(titleRect->anchoredPosition, glm::vec2(0.0f, -20.0f));
    EXPECT_EQ(layout.Find("Ok")->GetComponent<engine::Image>()->sprite.name, "ui_button_primary");

    // Each row is the template with its own name, rectangle and active flag over it.
    const engine::GameObject* rowB = layout.Find("RowB");
    EXPECT_FALSE(rowB->activeSelf());
    EXPECT_EQ(layout.Find("RowA")->GetComponent<engine::RectTransform>()->anchoredPosition, glm::vec2(0.0f, -200.0f));
    // RowA's own rectangle gives only a position, so the size still comes from the template: the
    // two are merged value by value, and the entry does not replace the whole rectangle.
    EXPECT_EQ(layout.Find("RowA")->GetComponent<engine::RectTransform>()->sizeDelta, glm::vec2(200.0f, 40.0f));
    // Both rows own a child named Label, so the path with the row's name picks the right one. It
    // is found although RowB is inactive.
    EXPECT_EQ(layout.Find("RowB/Label")->GetComponent<engine::Text>()->text, "row");

    // The game's page in the layout, and the bound page of the scene, get their fields by name.
    const auto* page = layout.Find("HighScore")->GetComponent<PageHighScore>();
    EXPECT_EQ(page->scoreShow, 1200);
    EXPECT_EQ(page->parentHero.Get(), &layout.Find("Stand")->transform());
    // The layout says "Title", an object name, and the field receives that object's Text
    // component.
    EXPECT_EQ(board->label.Get(), title);
    ASSERT_EQ(board->rows.size(), 2u);
    EXPECT_EQ(board->rows[1].Get(), rowB);
    EXPECT_FLOAT_EQ(board->speed, 2.5f);
    EXPECT_EQ(board->title, "Top");
    // Gold is #FFCC00: 255 / 255 = 1, 204 / 255 = 0.8 and 0 / 255 = 0.
    EXPECT_EQ(board->tint, glm::vec4(1.0f, 0.8f, 0.0f, 1.0f));
    EXPECT_TRUE(layout.roots[0]->activeSelf());
    // Comparing with an empty list, instead of testing for emptiness, makes a failure print the
    // stray lines.
    EXPECT_EQ(log.Lines(), std::vector<std::string>{});

    // The button's call is bound by method name: a tap on it reaches the page with its argument.
    driver.StepFrame();
    // The point has to fall inside the button, which is 300 by 100 around the centre of the
    // canvas; moving or shrinking it in the layout can make the tap miss.
    driver.Tap({360.0f, 640.0f});
    // The whole list is compared, so a tap that called Take twice would fail as well.
    EXPECT_EQ(board->taken, std::vector<int>{3});
}

// Tabs and a dialog's fade are authored too: the toggles join the group named by object, and the
// group's settings reach the dialog.
TEST_F(LayoutFixture, TabsAndACanvasGroupComeFromTheLayout) {
    engine::log::Capture log;
    const UiLayout layout = Build(R"({"objects": [{
      "name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}],
      "children": [
        {"name": "Tabs", "rect": {}, "components": [{"type": "ToggleGroup", "allowSwitchOff": true}]},
        {"name": "Heroes", "rect": {}, "components": [{"type": "Toggle", "group": "Tabs", "isOn": true}]},
        {"name": "Boards", "rect": {}, "components": [{"type": "Toggle", "group": "Tabs"}]},
        {"name": "Dialog", "rect": {},
         "components": [{"type": "CanvasGroup", "alpha": 0.25, "interactable": false, "blocksRaycasts": false}]}
      ]}]})");
    EXPECT_EQ(log.Lines(), std::vector<std::string>{});

    const auto* tabs = layout.Find("Tabs")->GetComponent<engine::ToggleGroup>();
    ASSERT_NE(tabs, nullptr);
    EXPECT_TRUE(tabs->allowSwitchOff);
    // The toggles name the object "Tabs" and must both end up with the very ToggleGroup component
    // on it, not merely with equal settings.
    EXPECT_EQ(layout.Find("Heroes")->GetComponent<engine::Toggle>()->group.Get(), tabs);
    EXPECT_EQ(layout.Find("Boards")->GetComponent<engine::Toggle>()->group.Get(), tabs);

    const auto* group = layout.Find("Dialog")->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->alpha, 0.25f);
    EXPECT_FALSE(group->interactable);
    EXPECT_FALSE(group->blocksRaycasts);
}

// One row of the case table: a label for failure output, the layout text, the warning expected in
// the log, and a check on the result.
struct BadEntry {
    const char* what;
    // A string and not a pointer, because PageWith returns its text by value and the row has to
    // keep it alive.
    std::string layout;
    const char* warning;
    // Whether the default stands where the bad entry was.
    std::function<bool(const UiLayout&, const Scoreboard&)> defaultKept;
};

// The object every case builds on: a page of the game with a bad entry among good ones.
std::string PageWith(const std::string& components) {
    // The argument goes inside the brackets of the components array, so it must be one or more
    // JSON objects separated by commas.
    return R"({"objects": [{"name": "Page", "rect": {}, "components": [)" + components +
           R"(]}, {"name": "Stand", "rect": {}}]})";
}

// Every case goes through the same steps: build, count the lines about the file, look for the
// exact warning, check the default, then tear the tree down. A new kind of bad entry needs only a
// new row.
TEST_F(LayoutFixture, EachBadEntryIsOneWarningWithFileObjectAndFieldAndKeepsItsDefault) {
    // Follows the pointers without checking them, so it suits only the cases whose layout yields a
    // Page with a PageHighScore.
    const auto scoreOf = [](const UiLayout& l) { return l.Find("Page")->GetComponent<PageHighScore>()->scoreShow; };
    const BadEntry cases[] = {
            {"a reference to an unknown object", PageWith(R"({"type": "PageHighScore", "parentHero": "Nowhere"})"),
             R"(ui/t.json: object "Page", PageHighScore.parentHero names "Nowhere", which is no object of the layout; none is used)",
             [](const UiLayout& l, const Scoreboard&) {
                 return !l.Find("Page")->GetComponent<PageHighScore>()->parentHero;
             }},
            {"an unknown component", PageWith(R"({"type": "Sparkle"}, {"type": "Text", "text": "kept"})"),
             R"(ui/t.json: object "Page", Sparkle.type is "Sparkle", which is no component type; nothing is used)",
             [](const UiLayout& l, const Scoreboard&) {
                 // The text component comes after the unknown one, so this shows that the loader
                 // skips the bad entry and carries on with the list.
                 return l.Find("Page")->GetComponent<engine::Text>()->text == "kept";
             }},
            {"an unknown field", PageWith(R"({"type": "PageHighScore", "scoreShown": 5, "scoreShow": 7})"),
             R"(ui/t.json: object "Page", PageHighScore.scoreShown is not a field of the component; nothing is used)",
             [&](const UiLayout& l, const Scoreboard&) { return scoreOf(l) == 7; }},
            {"a reference to an object without the field's type",
             R"({"objects": [{"name": "Stand", "rect": {}}], "bind": {"Scoreboard": {"label": "Stand"}}})",
             R"(ui/t.json: bound Scoreboard.label names "Stand", which has nothing of the field's type; none is used)",
             [](const UiLayout&, const Scoreboard& b) { return !b.label; }},
            {"a value of the wrong type", PageWith(R"({"type": "PageHighScore", "scoreShow": "many"})"),
             R"(ui/t.json: object "Page", PageHighScore.scoreShow is "many", not a whole number; 0 is used)",
             [&](const UiLayout& l, const Scoreboard&) { return scoreOf(l) == 0; }},
            {"a widget value of the wrong type", PageWith(R"({"type": "Text", "fontSize": "huge"})"),
             R"(ui/t.json: object "Page", Text.fontSize is "huge", not a font size of the style; 28 is used)",
             [](const UiLayout& l, const Scoreboard&) {
                 // The same number as the "body" size in the small style.
                 return l.Find("Page")->GetComponent<engine::Text>()->fontSize == 28;
             }},
            {"a colour not in the palette", PageWith(R"({"type": "Image", "color": "#FF0000"})"),
             R"(ui/t.json: object "Page", Image.color is "#FF0000", not a colour of the style's palette; the default is used)",
             [](const UiLayout& l, const Scoreboard&) {
                 // The text is a well-formed colour, but only names from the palette count, so the
                 // image stays white.
                 return l.Find("Page")->GetComponent<engine::Image>()->color == glm::vec4(1.0f);
             }},
            {"a call to a method no component has",
             PageWith(R"({"type": "Button", "onClick": [{"target": "Scoreboard", "method": "Leave"}]})"),
             R"(ui/t.json: object "Page", Button.onClick[0].method is "Leave", which no component of "Scoreboard" has; no call is used)",
             [](const UiLayout& l, const Scoreboard&) {
                 // The call is dropped as a whole; no entry with a target but without a method may
                 // remain.
                 return l.Find("Page")->GetComponent<engine::Button>()->onClick().persistentCalls().empty();
             }},
            {"an animator controller outside the animation folder",
             PageWith(R"({"type": "Animator", "controller": "../tuning/hero"})"),
             R"(ui/t.json: object "Page", Animator.controller is "../tuning/hero", not a plain file name; no controller is used)",
             [](const UiLayout& l, const Scoreboard&) {
                 // The name contains folder steps that would lead out of the animation folder, so
                 // it is refused and the animator keeps no controller.
                 return l.Find("Page")->GetComponent<engine::Animator>()->controller() == nullptr;
             }},
            {"an unknown template", R"({"objects": [{"name": "Page", "use": "Tile"}]})",
             R"(ui/t.json: object "Page".use names "Tile", which is no template of the file; the entry alone is used)",
             [](const UiLayout& l, const Scoreboard&) { return l.Find("Page") != nullptr; }},
            {"a malformed file", R"({"objects": [{"name": "Page",)", "ui/t.json is not a JSON object",
             [](const UiLayout& l, const Scoreboard&) { return l.roots.empty(); }},
    };
    for (const BadEntry& c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture for each case keeps the lines of earlier cases out of the count.
        engine::log::Capture log;
        const UiLayout layout = Build(c.layout);
        const auto lines = log.Lines();
        // Only lines that mention the file are counted, so an unrelated log line does not fail a
        // case, while a warning given twice does.
        const auto aboutFile = std::count_if(lines.begin(), lines.end(),
                                             [](const std::string& line) { return line.find("ui/t.json") != std::string::npos; });
        // The test for emptiness matters: front() on an empty vector is undefined, and no lines at
        // all is one of the ways this can fail.
        EXPECT_EQ(aboutFile, 1) << (lines.empty() ? "" : lines.front());
        EXPECT_TRUE(log.Contains(c.warning)) << (lines.empty() ? "no warning" : lines.front());
        // The board is shared by all cases, so a row that managed to set one of its fields would
        // leave the value for the rows after it.
        EXPECT_TRUE(c.defaultKept(layout, *board));
        // Without this, objects with the same names would pile up in the one world. The malformed
        // file has no roots, so the loop does nothing for it.
        for (engine::GameObject* root : layout.roots) driver.world().Destroy(*root);
        driver.StepFrame();
    }
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// The style's sample page names every kind of style entry; it must build as the style stands.
TEST(UiStyleSample, TheSamplePageBuildsInTheStyleWithoutAWarning) {
    test::FrameDriver driver;
    // Set before the next line, which loads the style from this folder.
    driver.world().paths().assetsDir = std::filesystem::path(QV_SOURCE_DIR) / "assets";
    const UiStyle style = UiStyle::Load(driver.world().paths().assetsDir);
    UiLayoutLoader loader(driver.world(), style);
    // Starts after the style is loaded, so only lines logged while the sample page is read and
    // built count here.
    engine::log::Capture log;
    const UiLayout sample = loader.Build(UiLayoutLoader::Read(driver.world(), "ui/style_sample.json"), nullptr);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{});
    ASSERT_NE(sample.Find("DialogSample/Header/Title"), nullptr);
    EXPECT_EQ(sample.Find("Claim")->GetComponent<engine::Image>()->sprite.name, "ui_button_accept");
    // Compared with the style's own lookup and not a number, so changing the title size in the
    // assets does not break the test.
    EXPECT_EQ(sample.Find("Title")->GetComponent<engine::Text>()->fontSize, style.FontSize("title"));
}

}  // namespace
}  // namespace qv
