#include "screens/MessagePauseGame.h"
#include "screens/MessageTimeCount.h"
#include "screens/UpdateCountTime.h"
#include "state/AllLanguages.h"
#include "state/Modules.h"
#include "tests/run/RunFixture.h"

#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

using M = Modules;

// The pause box and its resume count-down in the main scene, opened as the pause button opens
// it, during a run.
class PauseSceneTest : public test::RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        StartRun();
        StepSeconds(1.0);
        pause = World().FindObjectOfType<MessagePauseGame>(true);
        ASSERT_NE(pause, nullptr);
        ASSERT_TRUE(pause->countTimeResume);
        count = pause->countTimeResume->GetComponent<MessageTimeCount>();
        ASSERT_NE(count, nullptr);
    }

    void OpenPause() {
        pause->gameObject().SetActive(true);
        pause->gameObject().GetComponent<engine::Animator>()->SetTrigger("TriOpen");
        pause->ShowMessageBox();
    }
    float TimeScale() { return World().time().timeScale; }
    // The number now shown by the count-down box, or "" when it shows none.
    std::string Number() {
        const auto* number = count->gameObject().GetComponentInChildren<UpdateCountTime>();
        return number && number->myText ? number->myText->text : "";
    }

    MessagePauseGame* pause = nullptr;
    MessageTimeCount* count = nullptr;
};

TEST_F(PauseSceneTest, PausingStopsTheRunWhileTheBoxAnimatesOnUnscaledTime) {
    OpenPause();
    EXPECT_EQ(TimeScale(), 0.0f);
    EXPECT_EQ(pause->textGoHome->text, AllLanguages::Text("playGoHome", M::indexLanguage));
    const float score = M::scorePlayer;
    const glm::vec3 hero = Hero().transform().position();
    StepPhysics(60);  // frames driven at time scale 0
    EXPECT_EQ(M::scorePlayer, score);
    EXPECT_EQ(Hero().transform().position(), hero);
    EXPECT_EQ(M::statusGame, StatusGame::play);
    EXPECT_TRUE(pause->gameObject().GetComponent<engine::Animator>()->IsInState("DialogShown"));
}

TEST_F(PauseSceneTest, ResumeCountsThreeTwoOneThenTheRunGoesOn) {
    OpenPause();
    StepPhysics(30);
    const float score = M::scorePlayer;
    pause->ButtonCloseClick();
    ASSERT_TRUE(count->gameObject().activeSelf());
    EXPECT_EQ(count->textStartIn->text, AllLanguages::Text("playStartIn", M::indexLanguage));

    // One number a second of real time, the run standing still until the last.
    std::vector<std::string> shown;
    for (int frame = 0; frame < 200 && TimeScale() == 0.0f; ++frame) {
        StepPhysics(1);
        const std::string number = Number();
        if (!number.empty() && (shown.empty() || shown.back() != number)) shown.push_back(number);
        if (TimeScale() == 0.0f) {
            ASSERT_EQ(M::scorePlayer, score);
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_FALSE(count->gameObject().activeSelf());
    StepPhysics(30);
    EXPECT_FALSE(pause->gameObject().activeSelf());
    EXPECT_EQ(count->transform().childCount(), 1);  // the caption alone: the number is gone
    EXPECT_GT(M::scorePlayer, score);
}

TEST_F(PauseSceneTest, TheBackKeyResumesOnceHoweverOftenItIsPressed) {
    OpenPause();
    StepPhysics(20);
    for (int i = 0; i < 3; ++i) {
        Driver().KeyDown("Escape");
        StepPhysics(1);
        Driver().KeyUp("Escape");
        StepPhysics(1);
    }
    EXPECT_TRUE(count->gameObject().activeSelf());
    EXPECT_EQ(count->gameObject().GetComponentsInChildren<UpdateCountTime>().size(), 1u);
    StepSeconds(3.2);
    EXPECT_EQ(TimeScale(), 1.0f);
}

// The back key that opens the box is not also the one that closes it, however the frame orders
// the page and the box: a pause soon after a resume stays open too.
TEST_F(PauseSceneTest, TheBackKeyThatPausesLeavesTheBoxOpen) {
    for (int pauseCount = 0; pauseCount < 2; ++pauseCount) {
        SCOPED_TRACE(pauseCount);
        Driver().KeyDown("Escape");
        StepPhysics(1);
        Driver().KeyUp("Escape");
        StepPhysics(10);
        ASSERT_TRUE(pause->gameObject().activeSelf());
        EXPECT_EQ(TimeScale(), 0.0f);
        EXPECT_FALSE(count->gameObject().activeSelf()) << "no count-down without a second press";
        pause->ButtonCloseClick();
        for (int frame = 0; frame < 400 && TimeScale() == 0.0f; ++frame) StepPhysics(1);
        ASSERT_EQ(TimeScale(), 1.0f);
        StepPhysics(5);
        ASSERT_EQ(M::statusGame, StatusGame::play);
    }
}

// Home keeps a normal run's coins and best score; a ranked run's result counts only through
// the season, so Home there pays nothing and leaves the normal best alone.
TEST_F(PauseSceneTest, HomeReturnsToTheMenuPayingOnlyANormalRun) {
    struct Case {
        GameType type;
        int coinsPaid;
        bool bestRaised;
    };
    for (const Case c : {Case{GameType::Normal, 40, true}, Case{GameType::Rank, 0, false}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        StartRun();
        StepSeconds(0.5);
        M::gameType = c.type;
        M::totalCoin = 100;
        M::totalScore = 500.0f;
        M::coinPlayer = 40;
        M::scorePlayer = 900.0f;
        M::autoTapPlay = true;
        const int resets = Page().resetGameCalls;
        OpenPause();
        StepPhysics(10);
        pause->ButtonHomeClick();
        EXPECT_EQ(TimeScale(), 1.0f);
        EXPECT_EQ(M::totalCoin, 100 + c.coinsPaid);
        EXPECT_EQ(M::totalScore, c.bestRaised ? 900.0f : 500.0f);
        EXPECT_FALSE(pause->gameObject().activeSelf());
        EXPECT_FALSE(M::autoTapPlay);
        EXPECT_EQ(M::statusGame, StatusGame::menu);
        EXPECT_EQ(Page().resetGameCalls, resets + 1);
        EXPECT_FALSE(M::containGameOver->activeSelf());
        EXPECT_FALSE(M::containHighScore->activeSelf());
    }
}

}  // namespace
}  // namespace qv
