// The loading scene's small widgets: the "Loading" dots, the waiting overlay and the debug log.
#include "state/AllLanguages.h"
#include "state/DebugController.h"
#include "state/LoadingPanel.h"
#include "state/Modules.h"
#include "state/TextLoading.h"

#include "tests/support/game/GameSandbox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace qv;

namespace {

class LoadingWidgetsTest : public qv::test::GameTest {
protected:
    // A dots text on an object of its own, shown or not.
    TextLoading& MakeDots(bool needLocal, bool shown) {
        engine::GameObject& object = sandbox.World().CreateObject("TextLoading");
        object.SetActive(false);
        auto& label = object.AddComponent<engine::Text>();
        auto& dots = object.AddComponent<TextLoading>();
        dots.textLoading = &label;
        dots.needLocal = needLocal;
        if (shown) object.SetActive(true);
        return dots;
    }
};

TEST_F(LoadingWidgetsTest, EachStepAddsADotAndTheFourthClearsThem) {
    TextLoading& dots = MakeDots(true, true);
    dots.originText = "Wait";
    dots.needLocal = false;  // keep the base text set above
    const char* const shown[] = {"Wait.", "Wait..", "Wait...", "Wait", "Wait.", "Wait.."};
    for (const char* expected : shown) {
        dots.UpdateText();
        EXPECT_EQ(dots.textLoading->text, expected);
    }
    EXPECT_EQ(dots.numDots, 2);
}

TEST_F(LoadingWidgetsTest, CallStartRestartsTheCycleWithTheLanguagesLoadingText) {
    AllLanguages::Load(std::filesystem::path(QV_SOURCE_DIR) / "assets", 0);
    Modules::indexLanguage = 0;
    TextLoading& dots = MakeDots(true, true);
    dots.originText = "Old";
    dots.numDots = 2;
    dots.CallStart();
    EXPECT_EQ(dots.numDots, 0);
    EXPECT_EQ(dots.originText, AllLanguages::Text("topLoading", 0));
    // First step 0.25 s after the start, then one a second: 0.2 s shows nothing yet, 0.3 s one
    // dot, 1.3 s two dots (frames of 0.05 s with a tolerance of one frame around each step).
    sandbox.Driver().StepFor(0.2);
    EXPECT_EQ(dots.numDots, 0);
    sandbox.Driver().StepFor(0.1);
    EXPECT_EQ(dots.numDots, 1);
    sandbox.Driver().StepFor(1.0);
    EXPECT_EQ(dots.numDots, 2);
    EXPECT_EQ(dots.textLoading->text, dots.originText + "..");
}

TEST_F(LoadingWidgetsTest, ShowingStartsOnlyATextThatNeedsNoLocalTextAndHidingStopsIt) {
    TextLoading& own = MakeDots(false, true);
    TextLoading& local = MakeDots(true, true);
    own.originText = "Sending";
    sandbox.Driver().StepFor(0.3);  // past the first step at 0.25 s
    EXPECT_EQ(own.textLoading->text, "Sending.");
    EXPECT_TRUE(local.textLoading->text.empty());  // waits for a caller

    own.gameObject().SetActive(false);
    sandbox.Driver().StepFor(3.0);
    EXPECT_EQ(own.textLoading->text, "Sending.");
    own.gameObject().SetActive(true);  // starts again from no dots
    EXPECT_EQ(own.numDots, 0);
}

TEST_F(LoadingWidgetsTest, TheOverlayClosesItselfFifteenSecondsAfterEachShowing) {
    AllLanguages::Load(std::filesystem::path(QV_SOURCE_DIR) / "assets", 0);
    engine::GameObject& root = sandbox.World().CreateObject("containLoading");
    auto& panel = root.AddComponent<LoadingPanel>();
    engine::GameObject& notice = sandbox.World().CreateObject("Notice", &root.transform());
    auto& label = notice.AddComponent<engine::Text>();
    auto& dots = notice.AddComponent<TextLoading>();
    dots.textLoading = &label;
    dots.needLocal = false;
    panel.contentNotice = &dots;

    panel.CallStart("Change name");
    EXPECT_EQ(dots.originText, "Change name");
    EXPECT_EQ(label.text, "Change name");
    panel.CallStart("");
    // "Wait a moment...": the dots that follow take the place of its own.
    EXPECT_EQ(dots.originText, "Wait a moment");

    // 14 s in, closed and reopened: the 15 s start again, so at 14 + 14 s it is still shown.
    sandbox.Driver().StepFor(14.0);
    root.SetActive(false);
    root.SetActive(true);
    sandbox.Driver().StepFor(14.0);
    EXPECT_TRUE(root.activeSelf());
    sandbox.Driver().StepFor(1.1);  // 15 s reached, and the next frame closes it
    EXPECT_FALSE(root.activeSelf());
}

TEST_F(LoadingWidgetsTest, TheDebugLogKeepsItsLastThirtyLines) {
    engine::GameObject& object = sandbox.World().CreateObject("Debug");
    auto& label = object.AddComponent<engine::Text>();
    auto& debug = object.AddComponent<DebugController>();
    debug.textDebug = &label;
    const auto lines = [](int first, int last) {
        std::string text;
        for (int i = first; i <= last; ++i) text += (i == first ? "" : "\n") + std::to_string(i);
        return text;
    };
    const struct {
        int count;
        int firstKept;
    } cases[] = {{1, 1}, {30, 1}, {31, 2}, {45, 16}};
    for (const auto& c : cases) {
        label.text = lines(1, c.count);
        debug.ClearText();
        EXPECT_EQ(label.text, lines(c.firstKept, c.count)) << c.count;
    }
}

TEST_F(LoadingWidgetsTest, TheDebugLogIsPublishedAndShowsTheFrameRateEverySecond) {
    engine::GameObject& object = sandbox.World().CreateObject("Debug");
    object.SetActive(false);
    auto& label = object.AddComponent<engine::Text>();
    auto& debug = object.AddComponent<DebugController>();
    debug.textDebug = &label;
    object.SetActive(true);
    EXPECT_EQ(Modules::textDebug.Get(), &label);
    // Frames of 0.02 s: the smoothed frame time settles at 0.02, 50 frames per second; the first
    // rate is written at 1 s and the second at 2 s.
    sandbox.Driver().StepFrames(105, 0.02);
    const std::string text = label.text;
    ASSERT_EQ(text.rfind("\nFPS:", 0), 0u) << text;
    const std::size_t second = text.find("\nFPS:", 1);
    ASSERT_NE(second, std::string::npos) << text;
    EXPECT_NEAR(std::stof(text.substr(second + 5)), 50.0f, 1.0f);
}

}  // namespace
