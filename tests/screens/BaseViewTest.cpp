// The page base's two fade flags, reached from a page's opening and closing clips through
// AniFadeOver (the dialog clips' events included) and kept until the page clears them.
#include "screens/AniFadeOver.h"
#include "screens/BaseView.h"

#include "tests/support/game/GameSandbox.h"

#include "engine/animation/AnimationLoader.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace qv {
namespace {

// A page that closes itself further once its closing clip is over, as the prize wheel does.
class ClosingPage final : public engine::ComponentOf<ClosingPage, BaseView> {
public:
    // The base call has to come first: it sets hasFadeOut, which is then recorded. With the order
    // reversed flagWhenClosed would stay false. closes reveals an event delivered twice.
    void FadeOutOver() override {
        BaseView::FadeOutOver();
        flagWhenClosed = hasFadeOut;
        ++closes;
    }
    bool flagWhenClosed = false;
    int closes = 0;
};

class BaseViewTest : public test::GameTest {
protected:
    // The animator and the bridge share the child "Content" while the page sits on the root, so
    // the clips' events reach the page only through bridge->view.
    void SetUp() override {
        engine::GameObject& root = sandbox.World().CreateObject("Turntable");
        view = &root.AddComponent<ClosingPage>();
        engine::GameObject& animated = sandbox.World().CreateObject("Content", &root.transform());
        animator = &animated.AddComponent<engine::Animator>(engine::AnimationLoader::ControllerFromFile(
                std::string(QV_SOURCE_DIR) + "/assets/animation/dialog.json"));
        bridge = &animated.AddComponent<AniFadeOver>();
        bridge->view = view;
        sandbox.Driver().StepFrame();
    }

    ClosingPage* view = nullptr;
    engine::Animator* animator = nullptr;
    AniFadeOver* bridge = nullptr;
};

TEST_F(BaseViewTest, TheClipsEventsSetTheFlagsThroughThePagesOwnOverride) {
    engine::log::Capture capture;
    animator->SetTrigger("TriOpen");
    // The opening ends between 0.2 and 0.3 s, so the flag is checked on both sides of that moment.
    sandbox.Driver().StepFor(0.2);
    EXPECT_FALSE(view->hasFadeIn);  // still opening
    sandbox.Driver().StepFor(0.1);
    EXPECT_TRUE(view->hasFadeIn);
    EXPECT_FALSE(view->hasFadeOut);

    animator->SetTrigger("TriClose");
    sandbox.Driver().StepFor(0.3);
    EXPECT_TRUE(view->hasFadeOut);
    EXPECT_TRUE(view->flagWhenClosed) << "the override ran after the base operation";
    EXPECT_EQ(view->closes, 1);
    EXPECT_TRUE(view->hasFadeIn) << "nothing clears a flag but the page";
    EXPECT_FALSE(capture.Contains("no receiver"));
}

// The closing trigger comes 0.1 s into the opening, before its end event, so that event never
// fires and hasFadeIn stays false.
TEST_F(BaseViewTest, AClosingBeforeTheOpeningEndedLeavesOnlyTheClosingFlag) {
    animator->SetTrigger("TriOpen");
    sandbox.Driver().StepFor(0.1);
    animator->SetTrigger("TriClose");
    sandbox.Driver().StepFor(0.3);
    EXPECT_TRUE(view->hasFadeOut);
    EXPECT_FALSE(view->hasFadeIn);
}

TEST_F(BaseViewTest, EventsWithoutAViewEndAtTheBridge) {
    engine::log::Capture capture;
    // The messages are sent by hand, without a clip. The empty log shows that both names found a
    // receiver and that a null view is passed over silently.
    bridge->view = nullptr;
    bridge->gameObject().SendMessage("FadeInOver");
    bridge->gameObject().SendMessage("OnDialogClosed");
    EXPECT_FALSE(view->hasFadeIn);
    EXPECT_FALSE(view->hasFadeOut);
    EXPECT_TRUE(capture.Lines().empty());
}

}  // namespace
}  // namespace qv
