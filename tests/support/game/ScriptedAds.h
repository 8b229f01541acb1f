#pragma once
// An ad client a test drives: it says a rewarded video or an interstitial is ready when told,
// keeps each show's answer until the test gives it, and counts the shows.
//
//     test::ScriptedAds ads;
//     ads.rewardedReady = true;
//     test::ScriptedAds::Bind(sandbox, ads);
//     ... OnClickFree() ... StepSeconds(10); ads.AnswerRewarded(true);

#include "clients/ads/AdsClient.h"
#include "state/GameHost.h"

#include "tests/support/game/GameSandbox.h"

#include <functional>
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

    // The sandbox's clients with this one as the ad client.
    static void Bind(GameSandbox& sandbox, ScriptedAds& ads) {
        sandbox.UseClients(ServiceClients{
            .backend = GameHost::Backend(), .analytics = GameHost::Analytics(), .ads = &ads, .web = GameHost::Web()});
    }

    bool IsRewardedVideoReady() const override { return rewardedReady; }
    void ShowRewardedVideo(const std::string& placement, std::function<void(bool)> answer) override {
        rewardedShows.push_back(placement);
        pendingRewarded = std::move(answer);
    }
    bool IsInterstitialReady() const override { return interstitialReady; }
    void ShowInterstitial(const std::string& placement, std::function<void()> closed) override {
        interstitialShows.push_back(placement);
        pendingInterstitial = std::move(closed);
    }

    bool bannerLoaded = false;
    bool bannerShown = false;
    bool IsBannerLoaded() const override { return bannerLoaded; }
    void ShowBanner() override { bannerShown = true; }
    void HideBanner() override { bannerShown = false; }

    bool RewardedPending() const { return static_cast<bool>(pendingRewarded); }
    void AnswerRewarded(bool rewarded) { std::exchange(pendingRewarded, nullptr)(rewarded); }
    bool InterstitialPending() const { return static_cast<bool>(pendingInterstitial); }
    void CloseInterstitial() { std::exchange(pendingInterstitial, nullptr)(); }

private:
    std::function<void(bool)> pendingRewarded;
    std::function<void()> pendingInterstitial;
};

}  // namespace qv::test
