// The menu's quit box in the main scene: the back key opens it through the top bar, Cancel
// closes it and Quit asks the application to end.
#include "screens/QuitGamePanel.h"
#include "screens/TopMenuPannel.h"
#include "state/GameHost.h"
#include "state/Modules.h"
#include "state/PageLookup.h"
#include "tests/run/RunFixture.h"

#include "engine/device/Application.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <string>

namespace qv {
namespace {

// SetUp takes the box from the top bar's own reference, so the tests work on the same object the
// back key opens. They then drive it with key presses and its buttons' handlers.
class QuitBoxSceneTest : public test::RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        StepPhysics(2);
        ASSERT_EQ(Modules::statusGame, StatusGame::menu);
        TopMenuPannel* bar = PageLookup::InTopMenuCamera<TopMenuPannel>(Modules::containTopMenu);
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(bar->quitGamePanel);
        box = bar->quitGamePanel.Get();
        panel = box->GetComponent<QuitGamePanel>();
        ASSERT_NE(panel, nullptr);
    }
    // Down and up each get their own step, so the press is held for one step and released before
    // the next check.
    void PressBack() {
        Driver().KeyDown("Escape");
        StepPhysics(1);
        Driver().KeyUp("Escape");
        StepPhysics(1);
    }
    // The path starts below the box. A missing child fails the test, but the assert returns only
    // from this helper, so the caller runs on.
    void Click(const char* path) {
        engine::Transform* found = box->transform().Find(path);
        ASSERT_NE(found, nullptr) << path;
        found->gameObject().GetComponent<engine::Button>()->onClick().Invoke();
    }
    // An unset label reads "(none)", which fails the comparison instead of dereferencing null.
    static std::string Text(const engine::Ref<engine::Text>& text) { return text ? text->text : "(none)"; }

    engine::GameObject* box = nullptr;
    QuitGamePanel* panel = nullptr;
};

TEST_F(QuitBoxSceneTest, TheBackKeyInTheMenuAsksAndCancelClosesTheBox) {
    EXPECT_FALSE(box->activeInHierarchy());
    PressBack();
    ASSERT_TRUE(box->activeInHierarchy());
    EXPECT_EQ(Text(panel->title), "Quit");
    EXPECT_EQ(Text(panel->content), "Do you really want to quit the game?");
    EXPECT_EQ(Text(panel->quit), "Quit");
    EXPECT_EQ(Text(panel->cancel), "Cancel");

    Click("Box/ButtonCancel");
    StepSeconds(0.5);  // the closing clip hides it
    // activeSelf reads the box's own flag, so an inactive parent cannot make this pass.
    EXPECT_FALSE(box->activeSelf());
    EXPECT_FALSE(GameHost::App().QuitRequested());
}

TEST_F(QuitBoxSceneTest, QuitAsksTheApplicationToEnd) {
    PressBack();
    ASSERT_TRUE(box->activeInHierarchy());
    Click("Box/ButtonQuit");
    // No step runs after the click, so the handler itself must make the request.
    EXPECT_TRUE(GameHost::App().QuitRequested());
}

}  // namespace
}  // namespace qv
