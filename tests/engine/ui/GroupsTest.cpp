// Canvas groups fade a subtree, let hits pass or refuse presses; toggle groups keep one toggle on.
#include "engine/animation/AnimationLoader.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiFixture.h"

#include <map>
#include <string>
#include <vector>

using namespace engine;
using qv::test::UiFixture;

namespace {

constexpr float kTol = 1e-4f;

// A page button under a dialog (a background image with a canvas group and an OK button on it).
struct DialogOverPage : UiFixture {
    std::vector<std::string> clicks;
    CanvasGroup* group = nullptr;
    RectTransform* dialog = nullptr;

    void SetUp() override {
        UiFixture::SetUp();
        MakeButton("Page", {0, 0}, {700, 1200}, nullptr);
        dialog = &Panel("Dialog", {0, 0}, {500, 400});
        group = &dialog->gameObject().AddComponent<CanvasGroup>();
        MakeButton("Ok", {0, -100}, {200, 80}, &dialog->transform());
    }
    void MakeButton(const std::string& name, glm::vec2 center, glm::vec2 size, Transform* parent) {
        Panel(name, center, size, parent).gameObject().AddComponent<Button>().onClick().AddListener([this, name] {
            clicks.push_back(name);
        });
    }
    float GroupAlphaOf(const std::string& name) {
        for (const auto& item : ui().DrawList()) {
            if (item.graphic->name() == name) return item.groupAlpha;
        }
        return -1.0f;
    }
};

TEST_F(DialogOverPage, AnAlphaClipFadesTheDialogWithItsChildren) {
    // The closing fade as a designer writes it: alpha keys on the dialog, which has an image and a group.
    const auto controller = AnimationLoader::ControllerFromText(R"({
        "clips": [ { "name": "Fade", "length": 0.4,
                     "tracks": [ { "property": "alpha", "keys": [[0, 1], [0.4, 0]] } ] } ],
        "states": [ { "name": "Idle" }, { "name": "Fade", "clip": "Fade" } ],
        "transitions": [ { "from": "Any", "to": "Fade", "trigger": "TriClose" } ] })", "fade");
    auto& animator = dialog->gameObject().AddComponent<Animator>(controller);
    animator.SetTrigger("TriClose");
    driver.StepFrames(4, 0.05);  // 0.2 of 0.4 s
    EXPECT_NEAR(group->alpha, 0.5f, kTol);
    EXPECT_NEAR(GroupAlphaOf("Dialog"), 0.5f, kTol);
    EXPECT_NEAR(GroupAlphaOf("Ok"), 0.5f, kTol);  // the child fades with it
    EXPECT_NEAR(GroupAlphaOf("Page"), 1.0f, kTol);
    EXPECT_EQ(dialog->gameObject().GetComponent<Image>()->color.a, 1.0f);  // the group took the keys
    driver.StepFrames(5, 0.05);
    EXPECT_NEAR(dialog->gameObject().GetComponent<Image>()->DrawnAlpha(), 0.0f, kTol);
    EXPECT_NEAR(GroupAlphaOf("Ok"), 0.0f, kTol);
}

TEST_F(DialogOverPage, AHiddenGroupLetsHitsThroughAndANonInteractableOneSwallowsThem) {
    const glm::vec2 ok = At({0, -100});
    driver.Tap(ok);
    group->interactable = false;  // shown but closing: the OK button refuses, the page gets nothing
    driver.Tap(ok);
    group->blocksRaycasts = false;  // hidden: the pointer passes to the page
    group->alpha = 0.0f;
    driver.Tap(ok);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Ok", "Page"}));

    // A nested group that ignores its parents takes hits again.
    CanvasGroup& own = dialog->transform().GetChild(0)->gameObject().AddComponent<CanvasGroup>();
    own.ignoreParentGroups = true;
    driver.Tap(ok);
    EXPECT_EQ(clicks.back(), "Ok");
    EXPECT_NEAR(GroupAlphaOf("Ok"), 1.0f, kTol);
}

struct Tabs : UiFixture {
    ToggleGroup* group = nullptr;
    std::vector<Toggle*> tabs;
    std::vector<std::string> changes;

    void Build(bool allowSwitchOff, std::vector<bool> startOn) {
        RectTransform& bar = Box("Tabs", {0, 0}, {600, 100});
        group = &bar.gameObject().AddComponent<ToggleGroup>();
        group->allowSwitchOff = allowSwitchOff;
        for (std::size_t i = 0; i < startOn.size(); ++i) {
            const std::string name = "Tab" + std::to_string(i);
            Toggle& t = Panel(name, {-200.0f + 200.0f * static_cast<float>(i), 0}, {180, 100}, &bar.transform())
                            .gameObject()
                            .AddComponent<Toggle>();
            t.SetIsOnWithoutNotify(startOn[i]);  // as given, before the group has a say
            t.group = group;
            t.onValueChanged().AddListener([this, name](bool on) { changes.push_back(name + (on ? "+" : "-")); });
            tabs.push_back(&t);
        }
        driver.StepFrame();  // the group's Start settles what it was given
    }
    std::string OnPattern() const {
        std::string s;
        for (const Toggle* t : tabs) s += t->isOn() ? '1' : '0';
        return s;
    }
    void TapTab(int i) { driver.Tap(At({-200.0f + 200.0f * static_cast<float>(i), 0})); }
};

TEST_F(Tabs, OneTabIsOnAtATime) {
    Build(false, {false, false, false});
    EXPECT_EQ(OnPattern(), "100");  // none given: the first is turned on
    TapTab(2);
    EXPECT_EQ(OnPattern(), "001");
    EXPECT_EQ(changes, (std::vector<std::string>{"Tab0+", "Tab0-", "Tab2+"}));
    TapTab(2);  // the tab that is on stays on
    tabs[2]->SetIsOn(false);
    EXPECT_EQ(OnPattern(), "001");
    tabs[1]->SetIsOn(true);
    EXPECT_EQ(OnPattern(), "010");
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{tabs[1]}));
}

TEST_F(Tabs, AllowSwitchOffLetsEveryTabGoOff) {
    Build(true, {true, true, false});
    EXPECT_EQ(OnPattern(), "100");  // several given: the first is kept
    TapTab(0);
    EXPECT_EQ(OnPattern(), "000");
    EXPECT_FALSE(group->AnyTogglesOn());
    TapTab(1);
    EXPECT_EQ(OnPattern(), "010");

    group->allowSwitchOff = false;
    group->SetAllTogglesOff();  // by code, a reset of the bar
    EXPECT_EQ(OnPattern(), "000");
    tabs[2]->gameObject().SetActive(false);  // a hidden tab is no member: turning it on leaves the others
    tabs[0]->SetIsOn(true);
    tabs[2]->SetIsOn(true);
    EXPECT_EQ(OnPattern(), "101");
}

}  // namespace
