// The waiting overlay of the main scene as ui/loading.json authors it: over the menu it shows the
// notice with its dots, takes every tap, and closes itself after its time.
#include "tests/run/RunFixture.h"

#include "state/LoadingPanel.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace qv;

namespace {

class LoadingOverlayTest : public test::RunTest {
protected:
    LoadingPanel& Overlay() {
        engine::GameObject* root = Modules::containLoading.Get();
        EXPECT_NE(root, nullptr);
        auto* panel = root->GetComponent<LoadingPanel>();
        EXPECT_NE(panel, nullptr);
        return *panel;
    }
    glm::vec2 PlayButtonCentre() {
        engine::Transform* button = Page().containUIMenu->transform().Find("ButtonPlay");
        EXPECT_NE(button, nullptr);
        return button->gameObject().GetComponent<engine::RectTransform>()->LocalToScreenPoint(glm::vec2(0.0f));
    }
};

TEST_F(LoadingOverlayTest, TheOverlayShowsItsNoticeWithDotsAndHoldsBackTheMenuUntilItCloses) {
    LoadingPanel& overlay = Overlay();
    ASSERT_NE(overlay.contentNotice.Get(), nullptr);
    engine::Text* notice = overlay.contentNotice->textLoading.Get();
    ASSERT_NE(notice, nullptr);
    overlay.gameObject().SetActive(true);
    overlay.CallStart("Change name");
    EXPECT_EQ(notice->text, "Change name");
    StepSeconds(0.3);
    EXPECT_EQ(notice->text, "Change name.");

    // Its canvas lies over the menu's, so the Play button under it takes no tap.
    Driver().Tap(PlayButtonCentre());
    StepSeconds(2.0);
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
    EXPECT_TRUE(Page().containUIMenu->activeSelf());

    StepSeconds(13.0);  // 15 s after it was shown it goes
    EXPECT_FALSE(overlay.gameObject().activeSelf());
    Driver().Tap(PlayButtonCentre());
    StepSeconds(0.1);
    EXPECT_FALSE(Page().containUIMenu->activeSelf()) << "the menu takes taps again";
}

}  // namespace
