// Component and object lookups: tree order, inactive objects, names and paths; layers.
#include "engine/core/LayerMask.h"
#include "engine/core/World.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

using namespace engine;
using qv::test::FrameDriver;

namespace {

// Carries nothing but a text id, so a test can tell which object a component lookup came from, and
// in what order, without comparing pointers.
class Tag final : public ComponentOf<Tag> {
public:
    explicit Tag(std::string id) : id(std::move(id)) {}
    std::string id;
};

// Keeps the order of its input, so comparing the result with a literal list checks the order of
// the lookup as well as its contents.
std::vector<std::string> Ids(const std::vector<Tag*>& tags) {
    std::vector<std::string> out;
    for (const Tag* t : tags) out.push_back(t->id);
    return out;
}

// Canvas
//   PageMission            (inactive)
//     TextMissions
//       TextMissions       tag "inner"
//   Bar
//     TextMissions         tag "bar"
//   Hud                    tag "hud"
struct Lookups : ::testing::Test {
    FrameDriver driver;
    GameObject* canvas = nullptr;
    GameObject* page = nullptr;
    GameObject* outerText = nullptr;
    GameObject* innerText = nullptr;
    GameObject* barText = nullptr;

    void SetUp() override {
        World& w = driver.world();
        // With no parent given, the canvas becomes a root, where a scene-wide path has to start.
        // Siblings keep the order they are created in here, and the expected lists rely on it:
        // PageMission, then Bar, then Hud.
        canvas = &w.CreateObject("Canvas");
        page = &w.CreateObject("PageMission", &canvas->transform());
        outerText = &w.CreateObject("TextMissions", &page->transform());
        innerText = &w.CreateObject("TextMissions", &outerText->transform());
        innerText->AddComponent<Tag>("inner");
        GameObject& bar = w.CreateObject("Bar", &canvas->transform());
        barText = &w.CreateObject("TextMissions", &bar.transform());
        barText->AddComponent<Tag>("bar");
        w.CreateObject("Hud", &canvas->transform()).AddComponent<Tag>("hud");
        // Only the page's own switch is turned off. The two TextMissions below it stay switched on
        // themselves but count as inactive through their ancestor, so turning the page on again is
        // enough to make them visible to searches.
        page->SetActive(false);
    }
};

TEST_F(Lookups, ComponentsInChildrenComeInTreeOrderWithInactiveOnRequest) {
    EXPECT_EQ(Ids(canvas->GetComponentsInChildren<Tag>(true)), (std::vector<std::string>{"inner", "bar", "hud"}));
    EXPECT_EQ(Ids(canvas->GetComponentsInChildren<Tag>()), (std::vector<std::string>{"bar", "hud"}));
    EXPECT_EQ(canvas->GetComponentInChildren<Tag>(true)->id, "inner");
    EXPECT_EQ(canvas->GetComponentInChildren<Tag>()->id, "bar");
    // A second Tag on one object shows that components of the same type come back in the order
    // they were added.
    barText->AddComponent<Tag>("bar second");
    EXPECT_EQ(barText->GetComponentInChildren<Tag>()->id, "bar") << "self first";
    EXPECT_EQ(Ids(barText->GetComponents<Tag>()), (std::vector<std::string>{"bar", "bar second"}));
    // The upward search starts at the object itself and still answers for one inactive through its
    // ancestor. In the next check, outerText, the page and the canvas hold no Tag, and the one
    // further down does not count.
    EXPECT_EQ(innerText->GetComponentInParent<Tag>()->id, "inner");
    EXPECT_EQ(outerText->GetComponentInParent<Tag>(), nullptr);
}

TEST_F(Lookups, ChildByNameIsDepthFirstPreOrderIncludingInactive) {
    // The page's (inactive, deeper) TextMissions comes before Bar's in pre-order.
    EXPECT_EQ(canvas->FindChildByName("TextMissions"), outerText);
    EXPECT_EQ(canvas->FindChildByName("Hud")->GetComponent<Tag>()->id, "hud");
    EXPECT_EQ(canvas->FindChildByName("Canvas"), nullptr) << "not itself";
    EXPECT_EQ(canvas->FindChildByName("Missing"), nullptr);
}

TEST_F(Lookups, PathsStepThroughDirectChildrenIncludingInactive) {
    // A path is relative to the object it is called on and leaves out that object's own name. Each
    // segment goes down one level: the first TextMissions is outerText, the second innerText.
    EXPECT_EQ(page->FindByPath("TextMissions/TextMissions"), innerText);
    EXPECT_EQ(canvas->FindByPath("PageMission/TextMissions/TextMissions"), innerText);
    EXPECT_EQ(canvas->FindByPath("Bar/TextMissions"), barText);
    EXPECT_EQ(canvas->FindByPath("TextMissions"), nullptr) << "not a direct child";
    // Bar exists, but one segment without a match makes the whole path fail; there is no partial
    // result.
    EXPECT_EQ(canvas->FindByPath("Bar/Nothing"), nullptr);
}

TEST_F(Lookups, SceneWideFindSeesOnlyActiveObjects) {
    World& w = driver.world();
    EXPECT_EQ(w.Find("Canvas/Bar/TextMissions"), barText);
    // A leading slash changes nothing here, since the scene-wide path starts at a root either way.
    EXPECT_EQ(w.Find("/Canvas/Bar/TextMissions"), barText);
    EXPECT_EQ(w.Find("Canvas/PageMission/TextMissions"), nullptr);
    // Without a slash the text is a name looked up at any depth. outerText comes earlier in the
    // tree but is skipped as inactive, which leaves barText.
    EXPECT_EQ(w.Find("TextMissions"), barText) << "by name: the first active one";
    EXPECT_EQ(w.Find("Bar/TextMissions"), nullptr) << "a path starts at a root";
    page->SetActive(true);
    EXPECT_EQ(w.Find("Canvas/PageMission/TextMissions/TextMissions"), innerText);
    // The canvas is the root above every Tag, so turning it off hides them all from the default
    // search; passing true still finds all three, "inner" first.
    canvas->SetActive(false);
    EXPECT_EQ(w.Find("Canvas"), nullptr);
    EXPECT_EQ(w.FindObjectOfType<Tag>(), nullptr);
    EXPECT_EQ(w.FindObjectOfType<Tag>(true)->id, "inner");
    EXPECT_EQ(w.FindObjectsOfType<Tag>(true).size(), 3u);
}

TEST_F(Lookups, LayersAreNamedRecursiveAndMaskable) {
    World& w = driver.world();
    // Setting a layer by a name not seen before gives that name the next free user index, here 8;
    // "RNQ-Hero" below therefore becomes 9.
    canvas->SetLayerRecursively("RNQ-Barrier");
    const int barrier = w.layers().NameToLayer("RNQ-Barrier");
    EXPECT_EQ(barrier, 8) << "the first user layer";
    EXPECT_EQ(innerText->layer(), barrier);
    EXPECT_EQ(innerText->layerName(), "RNQ-Barrier");
    // SetLayer moves this one object from 8 to 9, while the rest of the tree keeps the recursive
    // setting.
    barText->SetLayer("RNQ-Hero");
    EXPECT_EQ(barText->layer(), 9);
    EXPECT_EQ(canvas->layer(), barrier);
    // Each known name sets the bit of its index: 8 gives 256 and Default, index 0, gives 1, so 257
    // in all. A name without a layer adds no bit.
    const LayerMask mask = LayerMask::Of(w.layers(), {"RNQ-Barrier", "Default", "Unknown"});
    EXPECT_EQ(mask.bits, (1u << 8) | 1u);
    EXPECT_TRUE(mask.Contains(innerText->layer()));
    EXPECT_FALSE(mask.Contains(barText->layer()));
    EXPECT_EQ(w.CreateObject("plain").layerName(), "Default");
}

TEST(LayerTable, FillsFreeIndicesThenFallsBackToDefault) {
    LayerTable table;
    EXPECT_TRUE(table.Assign(3, "RNQ-Terrain"));
    EXPECT_FALSE(table.Assign(3, "Other")) << "taken";
    // Index 9 is free, yet the call is refused, because a name may stand for one index only.
    EXPECT_FALSE(table.Assign(9, "RNQ-Terrain")) << "already named";
    EXPECT_EQ(table.Ensure("RNQ-Terrain"), 3);
    // 32 indices, 6 named: 26 more names fit.
    for (int i = 0; i < 26; ++i) EXPECT_NE(table.Ensure("extra" + std::to_string(i)), LayerTable::kDefault);
    // With the table full, Ensure answers with the default layer but does not register the name,
    // so looking it up afterwards gives -1.
    EXPECT_EQ(table.Ensure("one too many"), LayerTable::kDefault);
    EXPECT_EQ(table.NameToLayer("one too many"), -1);
}

}  // namespace
