// The toast queue in the main scene: toasts one after another, each for its whole clip, over
// every page.
#include "meta/NoticeController.h"

#include "tests/run/RunFixture.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"

#include <string>
#include <vector>

namespace qv {
namespace {

class NoticeControllerTest : public test::RunTest {
protected:
    void SetUp() override {
        test::RunTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Modules::containNotice);
        toast = Modules::containNotice->GetComponent<NoticeController>();
        ASSERT_NE(toast, nullptr);
        ASSERT_NE(toast->notice.Get(), nullptr);
    }

    // Steps `seconds` of frames, noting each change of the toast's line.
    void Watch(double seconds) {
        const int frames = static_cast<int>(seconds / kStep + 0.5);
        for (int i = 0; i < frames; ++i) {
            Driver().StepFrames(1, kStep);
            const std::string& line = toast->notice->text;
            if (shown.empty() || shown.back() != line) shown.push_back(line);
        }
    }

    bool Shown(const engine::Ref<engine::GameObject>& object) const { return object && object->activeSelf(); }

    NoticeController* toast = nullptr;
    std::vector<std::string> shown;
};

TEST_F(NoticeControllerTest, ThreeToastsOfOneFrameShowInTurnEachForItsWholeClip) {
    Modules::containNotice->SetActive(false);  // the raisers find it hidden
    toast->CallStart("first", false, false);
    toast->CallStart("second", false, false);
    toast->CallStart("m_coinNotEnough", false, true);
    EXPECT_TRUE(Modules::containNotice->activeSelf());
    EXPECT_EQ(toast->dataList.size(), 3u);
    ASSERT_NE(toast->ani.Get(), nullptr);  // its own, once shown
    const engine::Animator& clip = *toast->ani;
    Watch(2.3);
    // The later raisers neither restarted nor cut the first toast's clip.
    EXPECT_EQ(toast->notice->text, "first");
    EXPECT_TRUE(clip.IsInState("NoticeDown"));
    EXPECT_NEAR(clip.normalizedTime(), 2.3 / 2.4, 0.02);
    Watch(2.4 * 2 + 0.3);
    EXPECT_EQ(shown, (std::vector<std::string>{"first", "second", "Not enough coins."}));
    EXPECT_TRUE(toast->dataList.empty());
    // Its clip over, the toast rests off the top of the screen.
    EXPECT_TRUE(Modules::containNotice->activeSelf());
    EXPECT_GE(clip.normalizedTime(), 1.0f);
    EXPECT_GT(Modules::containNotice->transform().Find("ToastCanvas/Toast")->localPosition().y, 640.0f);
}

TEST_F(NoticeControllerTest, APlainToastAfterAMissionToastHidesTheMissionIconAndLabel) {
    toast->CallStart("Collect 100 coins in one run", true, false);
    EXPECT_TRUE(Shown(toast->missionImage));
    ASSERT_NE(toast->missionComplete.Get(), nullptr);
    EXPECT_TRUE(toast->missionComplete->gameObject().activeSelf());
    EXPECT_EQ(toast->missionComplete->text, "Mission complete!");
    toast->CallStart("m_coinNotEnough", false, true);
    Watch(2.5);
    EXPECT_EQ(toast->notice->text, "Not enough coins.");
    EXPECT_FALSE(Shown(toast->missionImage));
    EXPECT_FALSE(toast->missionComplete->gameObject().activeSelf());
}

TEST_F(NoticeControllerTest, AnUnknownTextIdIsShownAsItselfAndLogged) {
    engine::log::Capture log;
    toast->CallStart("m_noSuchText", false, true);
    EXPECT_EQ(toast->notice->text, "m_noSuchText");
    EXPECT_TRUE(log.Contains("m_noSuchText"));
    Watch(2.5);
    EXPECT_TRUE(toast->dataList.empty());
    toast->ShowNext();  // an empty queue: nothing happens
    EXPECT_EQ(toast->notice->text, "m_noSuchText");
    EXPECT_TRUE(toast->dataList.empty());
}

}  // namespace
}  // namespace qv
