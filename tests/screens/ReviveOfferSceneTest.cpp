#include "run/HeroController.h"
#include "screens/GameOverManager.h"
#include "screens/MessageBuyKeys.h"
#include "screens/MessageSaveMe.h"
#include "state/Modules.h"
#include "tests/run/RunFixture.h"
#include "tests/support/game/ScriptedAds.h"

#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

using M = Modules;

// The revive box in the main scene as the game builds it, after crashes made as the hero makes
// them. The first-run bonus counts as given unless a test says otherwise, and the best score is
// out of reach, so that a run that ends goes to the normal results page.
class ReviveOfferSceneTest : public test::RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        M::bonusFirst = 1;
        M::totalScore = 1.0e9f;
        StartRun();
        M::beFreeReBorn = true;
        StepPhysics(5);
        ASSERT_TRUE(M::mesSaveMeBox);
        box = M::mesSaveMeBox->GetComponent<MessageSaveMe>();
        ASSERT_NE(box, nullptr);
    }

    // A backward crash, then the steps until the box opens (0.7 s after the crash).
    void Crash() {
        Hero().ColliderWithBarrier(TypeFalling::backScene);
        ASSERT_EQ(M::statusGame, StatusGame::over);
        for (int i = 0; i < 100 && !Shown(); ++i) StepPhysics(1);
        ASSERT_TRUE(Shown());
        ASSERT_TRUE(box->mesShow);
    }
    bool Shown() const { return M::mesSaveMeBox->activeSelf(); }
    std::string Text(const engine::Ref<engine::Text>& text) const { return text ? text->text : "(none)"; }
    // A tap on a button of the box as the layout wires it.
    void Click(const char* path) {
        engine::Transform* found = M::mesSaveMeBox->transform().Find(path);
        ASSERT_NE(found, nullptr) << path;
        found->gameObject().GetComponent<engine::Button>()->onClick().Invoke();
    }
    void ClickOutside() { Click("PanelOutside"); }
    int ResultsOpened() const {
        return M::containGameOver->GetComponentInChildren<GameOverManager>(true)->calls;
    }

    enum class Way { runOut, outside, keysCancel, keysApply };
    // Ends the offer one way, without keys.
    void Leave(const Way way) {
        auto* buyKeys = M::mesNotEnoughKey->GetComponent<MessageBuyKeys>();
        switch (way) {
            case Way::runOut: StepSeconds(3.1); break;
            case Way::outside: ClickOutside(); break;
            case Way::keysCancel:
                Click("Box/KeySaveBtn");
                ASSERT_TRUE(M::mesNotEnoughKey->activeSelf());
                buyKeys->ButtonCancel();
                break;
            case Way::keysApply:
                Click("Box/KeySaveBtn");
                buyKeys->ButtonApply();
                break;
        }
    }

    MessageSaveMe* box = nullptr;
};

TEST_F(ReviveOfferSceneTest, EachKeyReviveOfARunCostsTwiceTheLast) {
    M::totalKey = 15;
    int keys = 15;
    for (const int cost : {1, 2, 4, 8}) {
        Crash();
        EXPECT_EQ(Text(box->textKey), std::to_string(cost));
        EXPECT_EQ(Text(box->totalTextKey), std::to_string(keys));
        Click("Box/KeySaveBtn");
        keys -= cost;
        EXPECT_EQ(M::totalKey, keys);
        EXPECT_EQ(M::statusGame, StatusGame::play);
        EXPECT_FALSE(box->mesShow);
        StepSeconds(1.0);  // the closing clip hides the box
        EXPECT_FALSE(Shown());
    }
    EXPECT_EQ(M::timeSaveMe, 4);
    EXPECT_EQ(ResultsOpened(), 0);
}

TEST_F(ReviveOfferSceneTest, TheCountDownShowsThreeTwoOneZeroOverItsStepsThenEndsTheRun) {
    Crash();
    ASSERT_EQ(box->totalTime, 150);  // 3 s of 0.02 s steps
    std::vector<std::string> shown;
    for (int step = 1; step <= 150; ++step) {
        StepPhysics(1);
        shown.push_back(Text(box->countDownTxt));
    }
    // Seconds left rounded up: 149..101 steps left read 3, 100..51 read 2, 50..1 read 1.
    EXPECT_EQ(shown[0], "3");
    EXPECT_EQ(shown[48], "3");   // step 49: 101 steps left
    EXPECT_EQ(shown[49], "2");   // step 50: 100 steps left, exactly 2 s
    EXPECT_EQ(shown[98], "2");
    EXPECT_EQ(shown[99], "1");   // step 100
    EXPECT_EQ(shown[148], "1");
    EXPECT_EQ(shown[149], "0");  // the last step
    EXPECT_TRUE(Shown());
    EXPECT_EQ(ResultsOpened(), 0);
    StepPhysics(1);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(ResultsOpened(), 1);
}

TEST_F(ReviveOfferSceneTest, TheKeyButtonOnTheLastStepDoesNothing) {
    M::totalKey = 5;
    Crash();
    StepPhysics(150);
    ASSERT_EQ(box->tunTime, box->totalTime);
    Click("Box/KeySaveBtn");
    EXPECT_EQ(M::totalKey, 5);
    EXPECT_EQ(M::statusGame, StatusGame::over);
}

// Every way the run ends leads to the results once, however often the player taps on after.
TEST_F(ReviveOfferSceneTest, EachWayOutEndsTheRunOnce) {
    struct Case {
        const char* name;
        Way way;
    };
    const Case cases[] = {
        {"count-down runs out", Way::runOut},
        {"tap outside", Way::outside},
        {"too few keys, cancel", Way::keysCancel},
        {"too few keys, apply", Way::keysApply},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartRun();
        M::totalKey = 0;
        StepPhysics(5);
        const int before = ResultsOpened();
        Crash();
        Leave(c.way);
        EXPECT_EQ(ResultsOpened(), before + 1);
        // Taps outside while the box closes, and the box's own steps, end nothing more.
        for (int i = 0; i < 3; ++i) {
            ClickOutside();
            StepPhysics(1);
        }
        M::mesNotEnoughKey->GetComponent<MessageBuyKeys>()->ButtonCancel();
        StepSeconds(4.0);
        EXPECT_EQ(ResultsOpened(), before + 1);
        EXPECT_FALSE(Shown());
        EXPECT_FALSE(M::mesNotEnoughKey->activeSelf());
    }
}

TEST_F(ReviveOfferSceneTest, ATapOutsideWhileARevivedBoxClosesEndsNothing) {
    M::totalKey = 1;
    Crash();
    Click("Box/KeySaveBtn");
    ASSERT_EQ(M::statusGame, StatusGame::play);
    StepPhysics(2);
    ASSERT_TRUE(Shown());  // the closing clip runs 0.2 s
    ClickOutside();
    StepSeconds(1.0);
    EXPECT_EQ(M::statusGame, StatusGame::play);
    EXPECT_EQ(ResultsOpened(), 0);
    EXPECT_FALSE(Shown());
}

TEST_F(ReviveOfferSceneTest, TheNotEnoughKeysBoxRevivesWhenTheKeysAreThereByThen) {
    M::totalKey = 1;
    M::timeSaveMe = 1;  // a second revive: 2 keys
    Crash();
    EXPECT_EQ(Text(box->textKey), "2");
    Click("Box/KeySaveBtn");
    ASSERT_TRUE(M::mesNotEnoughKey->activeSelf());
    EXPECT_EQ(M::statusGame, StatusGame::over);
    M::totalKey = 2;
    M::mesNotEnoughKey->GetComponent<MessageBuyKeys>()->ButtonApply();
    EXPECT_EQ(M::statusGame, StatusGame::play);
    EXPECT_EQ(M::totalKey, 0);
    EXPECT_FALSE(M::mesNotEnoughKey->activeSelf());
    EXPECT_EQ(ResultsOpened(), 0);
}

TEST_F(ReviveOfferSceneTest, TheFirstRunThatEndsGivesTheBonusBoxOnceThenTheResults) {
    M::bonusFirst = 0;
    const int coins = M::totalCoin;
    Crash();
    ClickOutside();
    EXPECT_EQ(M::totalCoin, coins + 5000);
    EXPECT_TRUE(M::bonusFirstBox->activeSelf());
    EXPECT_EQ(ResultsOpened(), 0);
    M::bonusFirstBox->SetActive(false);

    StartRun();
    StepPhysics(5);
    Crash();
    ClickOutside();
    EXPECT_EQ(M::totalCoin, coins + 5000);
    EXPECT_EQ(ResultsOpened(), 1);
}

TEST_F(ReviveOfferSceneTest, AFreeSkillReviveReplacesThePaidOnesOnce) {
    M::skillFreeSaveCount = 1;
    Crash();
    EXPECT_TRUE(box->skillFreeSave->activeSelf());
    EXPECT_FALSE(box->keySaveBtn->activeSelf());
    EXPECT_FALSE(box->butShareVideo->activeSelf());
    EXPECT_FALSE(box->videoLoading->activeSelf());
    Click("Box/SkillFreeSave");
    EXPECT_EQ(M::statusGame, StatusGame::play);
    EXPECT_EQ(M::skillFreeSaveCount, 0);
    StepSeconds(1.0);

    Crash();
    EXPECT_FALSE(box->skillFreeSave->activeSelf());
    EXPECT_TRUE(box->keySaveBtn->activeSelf());
    StepPhysics(1);
    EXPECT_TRUE(box->videoLoading->activeSelf());  // no video on this machine
}

TEST_F(ReviveOfferSceneTest, WithNoVideoReadyTheVideoReviveAnswersAtOnceAndTheOfferGoesOn) {
    Crash();
    StepPhysics(10);
    box->OnClickFree();
    EXPECT_TRUE(box->mesShow);
    EXPECT_FALSE(box->WaitingVideo());
    StepPhysics(1);
    EXPECT_EQ(box->tunTime, 11);
}

// A video that answers 10 s after it was asked for: the count-down waits for it.
class ReviveVideoSceneTest : public ReviveOfferSceneTest {
protected:
    void SetUp() override {
        ReviveOfferSceneTest::SetUp();
        ads.rewardedReady = true;
        test::ScriptedAds::Bind(sandbox, ads);
    }
    test::ScriptedAds ads;
};

TEST_F(ReviveVideoSceneTest, ARewardedVideoAnsweredAfterTenSecondsRevives) {
    M::totalKey = 5;
    Crash();
    StepPhysics(20);
    ASSERT_TRUE(box->butShareVideo->activeSelf());
    EXPECT_FALSE(box->videoLoading->activeSelf());
    Click("Box/ButShareVideo");
    ASSERT_TRUE(ads.RewardedPending());
    EXPECT_EQ(ads.rewardedShows, std::vector<std::string>{"VideoSaveMe"});

    const std::string countDown = Text(box->countDownTxt);
    StepSeconds(10.0);
    EXPECT_EQ(box->tunTime, 20);  // the count-down stood still
    EXPECT_EQ(Text(box->countDownTxt), countDown);
    EXPECT_TRUE(Shown());
    // Taps while the request is unanswered are ignored.
    ClickOutside();
    Click("Box/KeySaveBtn");
    EXPECT_EQ(M::totalKey, 5);
    EXPECT_EQ(ResultsOpened(), 0);

    ads.AnswerRewarded(true);
    EXPECT_EQ(M::statusGame, StatusGame::play);
    EXPECT_FALSE(M::beFreeReBorn);
    EXPECT_EQ(M::timeSaveMe, 1);
    StepSeconds(4.0);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(ResultsOpened(), 0);

    // The video revive is spent for the run.
    Crash();
    StepPhysics(1);
    EXPECT_FALSE(box->butShareVideo->activeSelf());
    EXPECT_FALSE(box->videoLoading->activeSelf());
}

TEST_F(ReviveVideoSceneTest, AVideoNotRewardedLetsTheCountDownGoOn) {
    Crash();
    StepPhysics(20);
    box->OnClickFree();
    StepSeconds(5.0);
    ads.AnswerRewarded(false);
    EXPECT_EQ(M::statusGame, StatusGame::over);
    EXPECT_TRUE(box->mesShow);
    StepPhysics(130);
    EXPECT_EQ(ResultsOpened(), 0);
    StepPhysics(1);
    EXPECT_EQ(ResultsOpened(), 1);
}

TEST_F(ReviveVideoSceneTest, TheResultsWaitForTheInterstitialToClose) {
    ads.interstitialReady = true;
    Crash();
    ClickOutside();
    ASSERT_TRUE(ads.InterstitialPending());
    EXPECT_EQ(ads.interstitialShows, std::vector<std::string>{"GameOver"});
    EXPECT_EQ(ResultsOpened(), 0);
    ClickOutside();  // the offer is over: no second interstitial
    EXPECT_EQ(ads.interstitialShows.size(), 1u);
    ads.CloseInterstitial();
    EXPECT_EQ(ResultsOpened(), 1);
    EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace qv
