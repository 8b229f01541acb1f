// Finding a page's component under a named child of its page root.
#include "state/PageLookup.h"

#include "run/CameraController.h"
#include "screens/PageMainGame.h"
#include "state/Modules.h"
#include "tests/support/game/GameSandbox.h"
#include "tests/support/game/MainGameScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace qv {
namespace {

// A component with a number, so that a test can tell which of several candidates was found.
class PageMarker final : public engine::ComponentOf<PageMarker> {
public:
    int id = 0;
};

class PageLookupTest : public test::GameTest {
protected:
    engine::GameObject& Make(const std::string& name, engine::GameObject* parent = nullptr) {
        return sandbox.World().CreateObject(name, parent ? &parent->transform() : nullptr);
    }
    PageMarker& Mark(engine::GameObject& object, const int id) {
        auto& marker = object.AddComponent<PageMarker>();
        marker.id = id;
        return marker;
    }
    static int Found(const engine::GameObject* root, const std::string_view child,
                     const PageLookup::Shown shown = PageLookup::Shown::any) {
        // 0 stands for nothing found, so the markers in these tests use ids from 1 upward.
        const PageMarker* marker = PageLookup::Find<PageMarker>(root, child, shown);
        return marker ? marker->id : 0;
    }
};

TEST_F(PageLookupTest, TheMainPageIsFoundOnTheMainCameraBelowCamContentOfTheRealRoot) {
    // Uses the real main page layout from the assets, so a change to that layout which breaks the
    // lookups fails here.
    PageMainGame& page = test::MainGameScene::BuildMainRoot(sandbox.World(), std::filesystem::path(QV_SOURCE_DIR) / "assets");
    // The page sits on an object below CamContent, so InCamContent has to search downward and
    // cannot stop at the named child.
    EXPECT_EQ(page.transform().parent()->gameObject().name(), "CameraRig");  // not on "CamContent" itself
    EXPECT_EQ(PageLookup::InCamContent<PageMainGame>(Modules::containMainGame), &page);
    EXPECT_EQ(PageLookup::InMainCamera<PageMainGame>(Modules::containMainGame), &page);
    EXPECT_EQ(PageLookup::InMainCamera<CameraController>(Modules::containMainGame), page.cameraController.Get());
    EXPECT_EQ(PageMainGame::FindRunPage(), &page);
}

TEST_F(PageLookupTest, TheComponentOnTheChildComesFirstThenTheFirstOneBelowIt) {
    engine::GameObject& root = Make("Root");
    engine::GameObject& early = Make("Early", &root);
    // A plain depth-first search by name would meet this one first and return 1.
    Mark(Make("MainCamera", &early), 1);  // a deeper namesake under an earlier child
    engine::GameObject& camera = Make("MainCamera", &root);
    engine::GameObject& inner = Make("Inner", &camera);
    Mark(inner, 3);
    EXPECT_EQ(Found(&root, "MainCamera"), 3);  // the direct child, then below it
    // A marker on the named child itself now wins over the one on Inner, so the answer changes
    // from 3 to 2.
    Mark(camera, 2);
    EXPECT_EQ(Found(&root, "MainCamera"), 2);
    inner.SetActive(false);
    // Inner is not a direct child of Root, so this also shows that the name is looked for deeper
    // when no direct child has it.
    EXPECT_EQ(Found(&root, "Inner"), 3);  // inactive objects are searched too
}

TEST_F(PageLookupTest, NothingIsFoundWithoutRootChildComponentOrAShownRoot) {
    engine::GameObject& root = Make("TopMenu");
    Mark(Make("ContainTopMenuCamera", &root), 4);
    Make("Empty", &root);
    // Each missing link in the chain gives null instead of failing: no root, no child of that
    // name, and a child without the component.
    EXPECT_EQ(Found(nullptr, "ContainTopMenuCamera"), 0);
    EXPECT_EQ(Found(&root, "Missing"), 0);
    EXPECT_EQ(Found(&root, "Empty"), 0);
    EXPECT_EQ(Found(&root, "ContainTopMenuCamera", PageLookup::Shown::only), 4);
    // Hiding the root matters only to Shown::only; the default still finds the marker, so callers
    // must ask for the visible case themselves.
    root.SetActive(false);
    EXPECT_EQ(Found(&root, "ContainTopMenuCamera", PageLookup::Shown::only), 0);
    EXPECT_EQ(Found(&root, "ContainTopMenuCamera"), 4);
    // An empty reference, as Modules holds before a page exists, must be accepted like a null
    // root.
    const engine::Ref<engine::GameObject> gone;
    EXPECT_EQ(PageLookup::InTopMenuCamera<PageMarker>(gone), nullptr);
}

}  // namespace
}  // namespace qv
