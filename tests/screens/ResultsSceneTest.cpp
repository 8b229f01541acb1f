// The results of a normal run in the main scene as the game builds it: the page's opening, its
// one claim (plain or doubled by a video), Back, Replay and Upgrade, the rewarded-video button it
// shares with the revive box, and the first-run bonus box that comes before it once.
#include "run/HeroController.h"
#include "screens/GameOverManager.h"
#include "screens/GetItemsController.h"
#include "screens/MessageSaveMe.h"
#include "screens/VideoButton.h"
#include "state/AllLanguages.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "tests/run/RunFixture.h"
#include "tests/support/game/ScriptedAds.h"

#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace qv {
namespace {

using M = Modules;

class ResultsSceneTest : public test::RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        M::bonusFirst = 1;
        M::totalScore = 1.0e9f;  // no new best: the run ends on this page
        M::totalCoin = 100;
        StepPhysics(2);
        page = M::containGameOver->GetComponent<GameOverManager>();
        ASSERT_NE(page, nullptr);
    }

    // A normal run ended with these coins and this score, routed as the game routes it.
    void EndRun(const int coins, const float score = 5678.9f) {
        M::gameType = GameType::Normal;
        M::statusGame = StatusGame::over;
        M::coinPlayer = coins;
        M::scorePlayer = score;
        M::HandleGameOver();
    }
    bool Shown(const engine::Ref<engine::GameObject>& object) const { return object && object->activeInHierarchy(); }
    std::string Text(const engine::Ref<engine::Text>& text) const { return text ? text->text : "(none)"; }
    void Click(const std::string& path) {
        engine::Transform* found = M::containGameOver->transform().Find("CanvasGameOver/" + path);
        ASSERT_NE(found, nullptr) << path;
        found->gameObject().GetComponent<engine::Button>()->onClick().Invoke();
    }
    int FlyingCoins() const { return page->coinParent ? page->coinParent->childCount() : -1; }
    int SavedCoins() const { return std::stoi(SaveLoadData::LoadData("SaveCoin", true)); }

    GameOverManager* page = nullptr;
};

TEST_F(ResultsSceneTest, ARunWithoutCoinsOpensWithBackReplayAndUpgradeAndNothingToClaim) {
    EndRun(0);
    EXPECT_EQ(page->calls, 1);
    EXPECT_TRUE(M::containGameOver->activeSelf());
    EXPECT_FALSE(M::containMainGame->activeSelf());
    EXPECT_FALSE(Shown(page->get));
    EXPECT_TRUE(Shown(page->bottom));
    page->OnClickClaimBtn(false);
    page->OnClickDoubleClaimBtn();
    EXPECT_EQ(M::totalCoin, 100);
}

TEST_F(ResultsSceneTest, TheOpeningCountsUpAndThePlainClaimPaysTheRunsCoinsOnce) {
    EndRun(1234);
    EXPECT_EQ(Text(page->score), "0");
    EXPECT_EQ(Text(page->coin), "0");
    EXPECT_EQ(Text(page->btnCoinTxt), "1,234");
    EXPECT_EQ(Text(page->btnDoubleCoinTxt), "2,468");
    EXPECT_EQ(Text(page->btnCoinGetTxt), AllLanguages::Text("receive", 0));
    // No video on this machine: the plain claim shows at once, the video button's loading mark
    // in place of the double claim.
    EXPECT_TRUE(Shown(page->claimBtn));
    EXPECT_TRUE(Shown(page->videoLoading));
    EXPECT_FALSE(Shown(page->getDoubleCoinBtn));
    EXPECT_FALSE(Shown(page->bottom));

    StepSeconds(1.0);  // the opening clip's events and their 10-step count-ups
    EXPECT_EQ(Text(page->score), "5,678");
    EXPECT_EQ(Text(page->coin), "1,234");
    EXPECT_TRUE(page->hasFadeIn);

    Click("Get/ClaimBtn");
    EXPECT_EQ(M::totalCoin, 100 + 1234);
    EXPECT_EQ(SavedCoins(), 1334);
    EXPECT_FALSE(Shown(page->get));
    EXPECT_TRUE(Shown(page->bottom));
    EXPECT_EQ(FlyingCoins(), GameOverManager::kFlyCoins);
    page->OnClickClaimBtn(false);
    page->OnClickClaimBtn(true);
    EXPECT_EQ(M::totalCoin, 1334);
    // Each coin waits at most 0.15 s and flies 0.3 s, then goes.
    StepSeconds(0.6);
    EXPECT_EQ(FlyingCoins(), 0);
}

TEST_F(ResultsSceneTest, RankedResultsPayNoCoinsHereAndBackGoesThroughTheTournamentToTheMenu) {
    M::gameType = GameType::Rank;
    M::statusGame = StatusGame::over;
    M::coinPlayer = 50;
    M::containGameOver->SetActive(true);
    M::containMainGame->SetActive(false);
    page->Init();
    page->OnClickClaimBtn(false);
    EXPECT_EQ(M::totalCoin, 100);
    EXPECT_TRUE(Shown(page->bottom));

    Click("Bottom/BackBtn");
    EXPECT_FALSE(M::containGameOver->activeSelf());
    EXPECT_FALSE(M::containTournament->activeSelf());  // no board yet: straight on to the menu
    EXPECT_TRUE(M::containMainGame->activeSelf());
    EXPECT_EQ(M::statusGame, StatusGame::menu);
}

TEST_F(ResultsSceneTest, BackReplayAndUpgradeLeaveThePageEachItsWay) {
    EndRun(0);
    Click("Bottom/BackBtn");
    EXPECT_FALSE(M::containGameOver->activeSelf());
    EXPECT_TRUE(M::containMainGame->activeSelf());
    EXPECT_EQ(M::statusGame, StatusGame::menu);

    // Upgrade opens the shop's upgrade tab, which has no look yet and hands back to the menu.
    EndRun(0);
    Click("Bottom/UpgradeBtn");
    EXPECT_FALSE(M::containGameOver->activeSelf());
    EXPECT_FALSE(M::containShopItem->activeSelf());
    EXPECT_TRUE(M::containMainGame->activeSelf());
    EXPECT_EQ(M::statusGame, StatusGame::menu);

    EndRun(0);
    const int resets = Page().resetGameCalls;
    Click("Bottom/ReplayBtn");
    EXPECT_FALSE(M::containGameOver->activeSelf());
    EXPECT_TRUE(M::containMainGame->activeSelf());
    EXPECT_EQ(Page().resetGameCalls, resets + 1);
    for (int i = 0; i < 300 && M::statusGame == StatusGame::menu; ++i) StepPhysics(1);
    EXPECT_TRUE(M::statusGame == StatusGame::start || M::statusGame == StatusGame::play);
}

TEST_F(ResultsSceneTest, AReplayWithAFreeHeroTryDueCountsTheTryThenStartsTheRun) {
    M::listHeroClothUnlock = {30001};
    M::tryCount = 0;
    M::currentGameCount = 5;  // past the first entry of gameCountList (1)
    M::randomHero = -1;
    EndRun(0);
    Click("Bottom/ReplayBtn");
    EXPECT_EQ(M::tryCount, 1);
    EXPECT_EQ(M::currentGameCount, 0);
    EXPECT_EQ(M::randomHero, -1);
    EXPECT_EQ(SaveLoadData::LoadData("tryCount", true), "1");
    EXPECT_EQ(SaveLoadData::LoadData("gameCount", true), "0");
    EXPECT_EQ(SaveLoadData::LoadData("randomHero", true), "");
    EXPECT_FALSE(M::containHeroActive->activeSelf());
    EXPECT_FALSE(M::containGameOver->activeSelf());
    for (int i = 0; i < 300 && M::statusGame == StatusGame::menu; ++i) StepPhysics(1);
    EXPECT_NE(M::statusGame, StatusGame::menu);
}

// With a scripted ad service: the double claim, the video button's states and the request that
// takes no second tap.
class ResultsVideoSceneTest : public ResultsSceneTest {
protected:
    void SetUp() override {
        ResultsSceneTest::SetUp();
        ads.rewardedReady = true;
        test::ScriptedAds::Bind(sandbox, ads);
    }
    test::ScriptedAds ads;
};

TEST_F(ResultsVideoSceneTest, TheVideoButtonFollowsTheServiceEveryFrameAndTakesOneRequestAtATime) {
    EndRun(1234);
    VideoButton& video = *page->videoButton;
    EXPECT_TRUE(Shown(page->getDoubleCoinBtn));
    EXPECT_FALSE(Shown(page->videoLoading));
    // The network tells of each change; the button follows in the next frame.
    ads.rewardedReady = false;
    ads.events.rewardedAvailabilityChanged(false);
    StepPhysics(1);
    EXPECT_FALSE(Shown(page->getDoubleCoinBtn));
    EXPECT_TRUE(Shown(page->videoLoading));
    ads.rewardedReady = true;
    ads.events.rewardedAvailabilityChanged(true);
    StepPhysics(1);
    EXPECT_TRUE(Shown(page->getDoubleCoinBtn));

    Click("Get/GetDoubleCoinBtn");
    EXPECT_TRUE(video.Pending());
    Click("Get/GetDoubleCoinBtn");  // ignored while unanswered
    EXPECT_FALSE(video.Request("Other", [](bool) { ADD_FAILURE() << "a second request was made"; }));
    EXPECT_EQ(ads.rewardedShows, std::vector<std::string>{"NormalGameOverDoubleCoin"});
    ads.AnswerRewarded(false);
    EXPECT_FALSE(video.Pending());
    // Not rewarded: the page is as it was, and the plain claim still pays.
    EXPECT_TRUE(Shown(page->get));
    EXPECT_EQ(M::totalCoin, 100);
}

TEST_F(ResultsVideoSceneTest, ThePlainClaimWaitsBesideTheDoubleClaimForOneAndAHalfSeconds) {
    EndRun(1234);
    EXPECT_FALSE(Shown(page->claimBtn));
    StepSeconds(0.6 + 1.4);  // ShowClaimBtn at 0.6 s of the opening, then 1.5 s
    EXPECT_FALSE(Shown(page->claimBtn));
    StepSeconds(0.2);
    EXPECT_TRUE(Shown(page->claimBtn));
}

TEST_F(ResultsVideoSceneTest, ARewardedDoubleClaimClosesTheClaimAtOnceAndPaysTwiceTheCoinsInAll) {
    EndRun(1234);
    StepSeconds(1.0);
    Click("Get/GetDoubleCoinBtn");
    ads.AnswerRewarded(true);
    EXPECT_FALSE(Shown(page->get));
    EXPECT_FALSE(page->ClaimOpen());
    // The doubled coins come through the reward pop-up, paid as it closes.
    auto* popUp = M::containGetItem->GetComponentInChildren<GetItemsController>(true);
    ASSERT_NE(popUp, nullptr);
    EXPECT_TRUE(popUp->Showing());
    EXPECT_EQ(M::totalCoin, 100);
    StepSeconds(1.0);
    popUp->OnClickGetItem(true);
    for (int frame = 0; frame < 300 && popUp->Showing(); ++frame) StepSeconds(0.02);
    EXPECT_FALSE(popUp->Showing());
    EXPECT_EQ(M::totalCoin, 100 + 2468);
    EXPECT_EQ(SavedCoins(), 2568);
    EXPECT_TRUE(Shown(page->bottom));
    EXPECT_EQ(FlyingCoins(), 0);  // the doubled coins count up instead of flying
    StepSeconds(0.3);
    EXPECT_EQ(Text(page->coin), "2,468");
    page->OnClickClaimBtn(false);
    page->OnClickDoubleClaimBtn();
    EXPECT_EQ(M::totalCoin, 2568);
    EXPECT_EQ(ads.rewardedShows.size(), 1u);

    // The next opening takes a claim again.
    M::statusGame = StatusGame::over;
    EndRun(10);
    EXPECT_TRUE(page->ClaimOpen());
    EXPECT_TRUE(Shown(page->get));
}

TEST_F(ResultsVideoSceneTest, AVideoRewardedAfterThePlainClaimPaysNothingMore) {
    EndRun(1234);
    StepSeconds(2.5);
    Click("Get/GetDoubleCoinBtn");
    Click("Get/ClaimBtn");
    EXPECT_EQ(M::totalCoin, 1334);
    ads.AnswerRewarded(true);
    EXPECT_EQ(M::totalCoin, 1334);
}

// The run's way from the crash: the revive runs out, the first-run bonus box, and its close
// leads to the results once.
TEST_F(ResultsSceneTest, TheFirstRunBonusBoxComesFirstAndItsCloseOpensTheResultsOnce) {
    M::bonusFirst = 0;
    M::listSkisUnlock = {"001"};
    StartRun();
    M::coinPlayer = 20;
    StepPhysics(5);
    Hero().ColliderWithBarrier(TypeFalling::backScene);
    StepSeconds(0.7 + 3.1);  // the crash delay, then the count-down
    EXPECT_FALSE(M::mesSaveMeBox->activeSelf());
    ASSERT_TRUE(M::bonusFirstBox->activeSelf());
    EXPECT_EQ(M::totalCoin, 100 + 5000);
    EXPECT_NE(std::find(M::listSkisUnlock.begin(), M::listSkisUnlock.end(), "002"), M::listSkisUnlock.end());
    EXPECT_EQ(page->calls, 0);

    engine::Transform* close = M::bonusFirstBox->transform().Find("ButtonClose");
    ASSERT_NE(close, nullptr);
    close->gameObject().GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_FALSE(M::bonusFirstBox->activeSelf());
    EXPECT_EQ(page->calls, 1);
    EXPECT_TRUE(M::containGameOver->activeSelf());
    StepSeconds(1.0);
    EXPECT_EQ(page->calls, 1);
    EXPECT_EQ(Text(page->btnCoinTxt), "20");
}

}  // namespace
}  // namespace qv
