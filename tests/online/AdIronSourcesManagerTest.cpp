#include "online/AdIronSourcesManager.h"

#include "clients/ads/NoAds.h"
#include "clients/ads/StandInAds.h"
#include "clients/analytics/EmbeddedAnalytics.h"
#include "online/FirebaseManager.h"
#include "state/GameHost.h"
#include "tests/support/game/GameSandbox.h"
#include "tests/support/game/ScriptedAds.h"

#include "engine/ui/FreezeOverlay.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace qv {
namespace {

// The manager over a client the test drives, with the analytics the game would send.
class AdIronSourcesManagerTest : public test::GameTest {
protected:
    void SetUp() override {
        // The cast gives null for any other analytics client, and the assertion then ends the
        // setup before a test could use it.
        analytics = GameHost::Analytics() ? dynamic_cast<clients::EmbeddedAnalytics*>(GameHost::Analytics()) : nullptr;
        ASSERT_NE(analytics, nullptr);
        sandbox.World().CreateObject("FirebaseManager").AddComponent<FirebaseManager>();
        // Bound before the manager exists, so that its Start initialises the scripted client and
        // not the sandbox's own.
        test::ScriptedAds::Bind(sandbox, ads);
        manager = &sandbox.World().CreateObject("AdIronSourcesManager").AddComponent<AdIronSourcesManager>();
        sandbox.Driver().StepFrame();  // its Start: the client is started
        ASSERT_EQ(ads.inits, 1);
    }

    // The shows' answers as they came.
    std::function<void(bool)> Recorder() {
        // Answers are collected in a list, not in one flag, so a second answer shows as an extra
        // entry even when its value is the same.
        return [this](bool rewarded) { answers.push_back(rewarded); };
    }
    // The event must carry exactly one parameter, named after the placement and with the integer
    // value 1; an extra parameter or another value does not match.
    bool Sent(const std::string& event, const std::string& placement) const {
        for (const auto& e : analytics->Requested()) {
            if (e.name == event && e.parameters == std::vector<clients::AnalyticsParameter>{{placement, std::int64_t{1}}}) return true;
        }
        return false;
    }

    // The client belongs to the fixture, so tests raise its events and read its counters directly;
    // the two pointers below are not owned.
    test::ScriptedAds ads;
    clients::EmbeddedAnalytics* analytics = nullptr;
    AdIronSourcesManager* manager = nullptr;
    std::vector<bool> answers;
};

TEST_F(AdIronSourcesManagerTest, WithNoVideoLoadedTheAnswerIsFalseAtOnceAndNothingIsKeptForLater) {
    // No availability event has arrived, so the manager counts the video as not ready and must
    // answer inside this call.
    manager->ShowRewardVedio("VideoSaveMe", Recorder());
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(Sent("ShowADReawardFail", "VideoSaveMe"));
    EXPECT_FALSE(manager->isShowAD);
    // The client was never asked to show anything.
    EXPECT_TRUE(ads.rewardedShows.empty());
    // A stray event later answers nobody a second time.
    ads.events.rewardedShowFailed("late");
    ads.events.rewardedClosed();
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(AdIronSourcesManagerTest, ARewardedVideoAnswersExactlyOnceWhateverFollows) {
    // Video readiness reaches the manager through this event; without it the show below would fail
    // at once.
    ads.events.rewardedAvailabilityChanged(true);
    ASSERT_TRUE(manager->IsRewardedVideoReady());
    manager->ShowRewardVedio("MainPanelFreeKey", Recorder());
    EXPECT_TRUE(manager->isShowAD);
    EXPECT_TRUE(answers.empty());  // the outcome comes later
    EXPECT_TRUE(Sent("ShowADReawardSuccess", "MainPanelFreeKey"));
    EXPECT_FALSE(manager->IsRewardedVideoReady());  // until the network says so again
    // The reward settles the answer. The failure and the close that follow must find no waiting
    // callback, or the list would read true, false.
    ads.events.rewarded();
    ads.events.rewardedShowFailed("after the reward");
    ads.events.rewardedClosed();
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_FALSE(manager->isShowAD);
}

TEST_F(AdIronSourcesManagerTest, AVideoClosedWithoutItsRewardAnswersFalseOnceAndFreesTheScreen) {
    ads.events.rewardedAvailabilityChanged(true);
    manager->ShowRewardVedio("SignDouble", Recorder());
    ASSERT_TRUE(AdIronSourcesManager::AdOnScreen());
    ads.events.rewardedClosed();
    // The repeated close checks that the first one used up the callback; otherwise there would be
    // two false entries.
    ads.events.rewardedClosed();
    EXPECT_EQ(answers, std::vector<bool>{false});
    // The next app pause is the player's own again.
    EXPECT_FALSE(AdIronSourcesManager::AdOnScreen());
}

TEST_F(AdIronSourcesManagerTest, AnInterstitialHoldsTheScreenUntilItClosesAndItsContinuationRunsOnce) {
    // Set on the client itself, unlike a video's readiness, which is announced by an event.
    ads.interstitialReady = true;
    int continued = 0;
    manager->ShowInterstitial("GameOver", [&] { ++continued; });
    EXPECT_TRUE(Sent("ShowInterstitialSuccess", "GameOver"));
    ads.events.interstitialOpened();
    ads.events.interstitialShowSucceeded();
    // A pause now is the ad's: the upload and the reminders leave it alone.
    EXPECT_TRUE(AdIronSourcesManager::AdOnScreen());
    EXPECT_TRUE(manager->isOpen);
    // Opening and showing are not the end of the ad: the game may go on only after the close.
    EXPECT_EQ(continued, 0);
    ads.interstitialReady = false;
    ads.CloseInterstitial();
    // A failure that comes after the close must not run the continuation a second time.
    ads.events.interstitialShowFailed("after the close");
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(AdIronSourcesManager::AdOnScreen());
    EXPECT_FALSE(manager->isOpen);
}

TEST_F(AdIronSourcesManagerTest, NoInterstitialReadyContinuesAtOnce) {
    int continued = 0;
    manager->ShowInterstitial("ClickBackPro", [&] { ++continued; });
    EXPECT_EQ(continued, 1);
    EXPECT_TRUE(Sent("ShowInterstitialFail", "ClickBackPro"));
    // A missing continuation has to be checked before it is called, as calling an empty
    // std::function throws.
    manager->ShowInterstitial("ClickBackPro", nullptr);  // no continuation: only the event
    EXPECT_TRUE(ads.interstitialShows.empty());
}

TEST_F(AdIronSourcesManagerTest, TheBackgroundLoadCheckRunsEveryEleventhFrame) {
    std::vector<int> loadFrames;
    // Counting starts at 2 because SetUp has already stepped frame 1. The loop runs one frame past
    // 33, so a check that repeated too soon would show up as well.
    for (int frame = 2; frame <= 34; ++frame) {
        const int before = ads.interstitialLoads;
        sandbox.Driver().StepFrame();
        // The client only counts loads, so comparing the count around each step tells which frame
        // asked for one.
        if (ads.interstitialLoads > before) {
            loadFrames.push_back(frame);
            ads.events.interstitialReady();  // loaded, then shown elsewhere: the next check loads again
        }
    }
    EXPECT_EQ(loadFrames, (std::vector<int>{11, 22, 33}));
}

TEST_F(AdIronSourcesManagerTest, AFailedBannerLoadBacksOffForTwentySeconds) {
    // The manager's Start asked for this banner, so the later counts are measured from it.
    const int startLoads = ads.bannerLoads;  // the one of the start
    ASSERT_EQ(startLoads, 1);
    // One long frame covers the time left to 100 s, which makes the sums below plain: a failure at
    // 100 s blocks loading until 120 s.
    sandbox.Driver().StepFrames(1, 100.0 - sandbox.World().time().unscaledTime);  // real time 100 s
    ASSERT_NEAR(sandbox.World().time().unscaledTime, 100.0f, 1e-3f);
    sandbox.Driver().SetFrameSeconds(1.0);
    ads.events.bannerLoadFailed("no fill");
    EXPECT_FALSE(AdIronSourcesManager::IsBannerLoaded());
    // Asked at the very moment of the failure, so this attempt must be dropped.
    manager->LoadBanner();
    sandbox.Driver().StepFrames(19);  // 119 s: every attempt waits
    EXPECT_EQ(ads.bannerLoads, startLoads);
    sandbox.Driver().StepFrame();  // 120 s
    manager->LoadBanner();
    EXPECT_EQ(ads.bannerLoads, startLoads + 1);
    ads.events.bannerLoaded();
    EXPECT_TRUE(AdIronSourcesManager::IsBannerLoaded());
    // Loading alone shows nothing; the banner appears only through ShowBanner.
    EXPECT_FALSE(ads.bannerShown);  // loaded hidden
    AdIronSourcesManager::ShowBanner();
    EXPECT_TRUE(ads.bannerShown);
    AdIronSourcesManager::HideBanner();
    EXPECT_FALSE(ads.bannerShown);
}

// The embedded test-mode client behind the manager.
class StandInAdsTest : public test::GameTest {
protected:
    void SetUp() override {
        // The argument is the length of a video in seconds, which the overlay counts down. The
        // world owns the service.
        stand = &sandbox.World().AddService<clients::StandInAds>(5.0);
        sandbox.UseClients(ServiceClients{.backend = GameHost::Backend(), .analytics = GameHost::Analytics(), .ads = stand, .web = GameHost::Web()});
        manager = &sandbox.World().CreateObject("AdIronSourcesManager").AddComponent<AdIronSourcesManager>();
        sandbox.Driver().SetFrameSeconds(kFrame);
        sandbox.Driver().StepFrames(2);
        ASSERT_TRUE(manager->IsRewardedVideoReady());
    }
    engine::FreezeOverlay& Overlay() { return engine::FreezeOverlay::Of(sandbox.World()); }

    // A power of two, so that the count-down's sums are exact.
    static constexpr double kFrame = 0.125;
    clients::StandInAds* stand = nullptr;
    AdIronSourcesManager* manager = nullptr;
    // Empty means that no answer has come yet, which a plain bool could not tell from an answer of
    // false.
    std::optional<bool> answer;
};

TEST_F(StandInAdsTest, AVideoWatchedToItsEndEarnsItsRewardAndIsReadyAgainASecondLater) {
    manager->ShowRewardVedio("VideoSaveMe", [&](bool r) { answer = r; });
    ASSERT_TRUE(Overlay().showing());
    // The world is frozen while the video plays, yet the count-down and the frame steps below go
    // on.
    EXPECT_TRUE(sandbox.World().frozen());
    EXPECT_NE(Overlay().text().find("Stand-in"), std::string::npos);
    EXPECT_NE(Overlay().text().find("5 s"), std::string::npos);
    // 20 frames of 0.125 s make 2.5 s; the 2.5 s that remain are shown rounded up, as 3 s.
    sandbox.Driver().StepFrames(20);  // 2.5 s under the overlay
    EXPECT_NE(Overlay().text().find("3 s"), std::string::npos);
    // 39 frames in all are 4.875 s, one frame short of the end.
    sandbox.Driver().StepFrames(19);
    EXPECT_TRUE(Overlay().showing());
    sandbox.Driver().StepFrame();  // 5 s: earned, closed
    EXPECT_FALSE(Overlay().showing());
    EXPECT_FALSE(sandbox.World().frozen());
    EXPECT_FALSE(answer);  // the answer comes in the next frame
    sandbox.Driver().StepFrame();
    EXPECT_EQ(answer, true);
    EXPECT_FALSE(manager->isShowAD);
    EXPECT_FALSE(manager->IsRewardedVideoReady());
    // The frame that brought the answer was the first after the close, so these six make seven, or
    // 0.875 s; the eighth completes the second.
    sandbox.Driver().StepFrames(6);  // 0.875 s after the close
    EXPECT_FALSE(manager->IsRewardedVideoReady());
    sandbox.Driver().StepFrame();  // one second after the close
    EXPECT_TRUE(manager->IsRewardedVideoReady());
}

TEST_F(StandInAdsTest, AVideoClosedEarlyGivesNothing) {
    manager->ShowRewardVedio("VideoSaveMe", [&](bool r) { answer = r; });
    sandbox.Driver().StepFrames(32);  // 4 s of 5
    // Pressing skip closes the video at 4 s, one second before the reward would be earned.
    Overlay().PressAt(Overlay().SkipButtonRect().center());
    // The answer is handed over in the frame after the close, so it cannot be read before this
    // step.
    sandbox.Driver().StepFrame();
    EXPECT_EQ(answer, false);
    EXPECT_FALSE(manager->isShowAD);
}

TEST_F(StandInAdsTest, AnInterstitialClosesAtOnceAndTheBannerIsAStripAtTheTop) {
    // SetUp has run two frames, so these reach frame 13 and pass the check at frame 11, with two
    // frames left for the loaded ad to be reported.
    sandbox.Driver().StepFrames(11);  // the background check loads an interstitial
    ASSERT_TRUE(manager->IsInterstitialVideoReady());
    bool continued = false;
    manager->ShowInterstitial("GameOver", [&] { continued = true; });
    ASSERT_TRUE(Overlay().showing());
    sandbox.Driver().StepFrame();
    EXPECT_TRUE(manager->isShowAD);
    // An interstitial has no waiting time: it can be closed one frame after it opened, and its
    // continuation follows in the next frame.
    Overlay().Close();
    sandbox.Driver().StepFrame();
    EXPECT_TRUE(continued);
    EXPECT_FALSE(manager->isShowAD);

    // The banner was loaded without any request from this test, and it exists as a hidden object
    // until ShowBanner.
    ASSERT_TRUE(AdIronSourcesManager::IsBannerLoaded());
    ASSERT_NE(stand->Banner(), nullptr);
    EXPECT_FALSE(stand->Banner()->activeSelf());
    AdIronSourcesManager::ShowBanner();
    EXPECT_TRUE(stand->Banner()->activeSelf());
}

TEST(AdsOff, WithNoAdNetworkAVideoAnswersFalseAtOnceAndNothingLoads) {
    test::GameSandbox sandbox;  // the sandbox's settings say "none"
    // Makes sure that it is the client without ads that is being tested; another client that
    // merely had nothing loaded yet could pass the checks below.
    ASSERT_NE(dynamic_cast<clients::NoAds*>(GameHost::Ads()), nullptr);
    auto& manager = sandbox.World().CreateObject("Ads").AddComponent<AdIronSourcesManager>();
    // Long enough to pass the load checks of frames 11, 22 and 33, so an empty result does not
    // come from a check that never ran.
    sandbox.Driver().StepFrames(40);
    EXPECT_FALSE(manager.IsRewardedVideoReady());
    EXPECT_FALSE(manager.IsInterstitialVideoReady());
    EXPECT_FALSE(AdIronSourcesManager::IsBannerLoaded());
    std::optional<bool> answer;
    manager.ShowRewardVedio("VideoSaveMe", [&](bool r) { answer = r; });
    EXPECT_EQ(answer, false);
    bool continued = false;
    // The game's flow continues from this callback, so it has to run even when there is no ad to
    // show.
    manager.ShowInterstitial("GameOver", [&] { continued = true; });
    EXPECT_TRUE(continued);
}

}  // namespace
}  // namespace qv
