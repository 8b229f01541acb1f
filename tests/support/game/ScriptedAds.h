#pragma once
// An ad client a test drives: it says a rewarded video or an interstitial is ready when told,
// keeps each show until the test ends it, counts the shows and loads, and lets the test send any
// event of the network.
//
//     test::ScriptedAds ads;
//     ads.rewardedReady = true;
//     test::ScriptedAds::Bind(sandbox, ads);
//     ... OnClickFree() ... StepSeconds(10); ads.AnswerRewarded(true);

#include "clients/ads/AdsClient.h"
#include "state/GameHost.h"

#include "tests/support/game/GameSandbox.h"

#include <string>
#include <utility>
#include <vector>

namespace qv::test {

class ScriptedAds final : public clients::AdsClient {
public:
    bool rewardedReady = false;
    bool interstitialReady = false;
    std::vector<std::string> rewardedShows;
    std::vector<std::string> interstitialShows;
    int inits = 0;
    int interstitialLoads = 0;
    int bannerLoads = 0;
    bool bannerShown = false;  // the banner is on screen
    // The handlers the game gave at Init: a test sends the network's events through them.
    clients::AdsEvents events;

    // The sandbox's clients with this one as the ad client.
    static void Bind(GameSandbox& sandbox, ScriptedAds& ads) {
        sandbox.UseClients(ServiceClients{
            .backend = GameHost::Backend(), .analytics = GameHost::Analytics(), .ads = &ads,
            .notifications = GameHost::Notifications(), .web = GameHost::Web()});
    }

    void Init(const std::string&, clients::AdsEvents given) override {
        ++inits;
        events = std::move(given);
    }
    bool IsRewardedVideoAvailable() const override { return rewardedReady; }
    void ShowRewardedVideo(const std::string& placement) override {
        rewardedShows.push_back(placement);
        rewardedPending = true;
    }
    bool IsInterstitialReady() const override { return interstitialReady; }
    void LoadInterstitial() override { ++interstitialLoads; }
    void ShowInterstitial(const std::string& placement) override {
        interstitialShows.push_back(placement);
        interstitialPending = true;
    }
    void LoadBanner() override { ++bannerLoads; }
    void DisplayBanner() override { bannerShown = true; }
    void HideBanner() override { bannerShown = false; }
    void DestroyBanner() override { bannerShown = false; }

    bool RewardedPending() const { return rewardedPending; }
    // Ends the video being shown as a network does: the reward (when earned), then the close.
    void AnswerRewarded(bool rewarded) {
        rewardedPending = false;
        if (rewarded && events.rewarded) events.rewarded();
        if (events.rewardedClosed) events.rewardedClosed();
        if (events.rewardedAvailabilityChanged) events.rewardedAvailabilityChanged(rewardedReady);
    }
    bool InterstitialPending() const { return interstitialPending; }
    void CloseInterstitial() {
        interstitialPending = false;
        if (events.interstitialClosed) events.interstitialClosed();
    }

private:
    bool rewardedPending = false;
    bool interstitialPending = false;
};

}  // namespace qv::test
