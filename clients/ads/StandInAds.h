#pragma once
// The ad client of "ads.network": "embedded": the ad network's test mode, drawn by the game
// itself, so that every ad path can be played on one machine. Nothing leaves the process.
//
// - A rewarded video is a full-screen overlay over the frozen frame (engine::FreezeOverlay),
//   labelled as a stand-in, counting down `videoSeconds` of real time; at zero the reward is
//   earned and it closes itself. Its close button ends it early, without a reward.
// - An interstitial is the same overlay, closable at once.
// - A banner is a labelled strip across the top of the screen (BannerStrip).
// - Loads succeed in the next frame; a video is ready again one second of real time after a
//   show ends.
//
// Events go out at the start of the frame after their cause, never inside a call.

#include "clients/ads/AdsClient.h"

#include "engine/core/Ref.h"
#include "engine/core/WorldService.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace qv::clients {

class StandInAds final : public AdsClient, public engine::WorldService {
public:
    static constexpr double kReadyAgainSeconds = 1.0;

    StandInAds(engine::World& world, double videoSeconds) : world(world), videoSeconds(videoSeconds) {}

    void Init(const std::string& appKey, AdsEvents events) override;
    bool IsRewardedVideoAvailable() const override { return rewardedAvailable; }
    void ShowRewardedVideo(const std::string& placement) override;
    bool IsInterstitialReady() const override { return interstitialReady; }
    void LoadInterstitial() override;
    void ShowInterstitial(const std::string& placement) override;
    void LoadBanner() override;
    void DisplayBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;

    void OnFrameBegin() override;
    void OnFrozenFrame(double frameSeconds) override;

    // The banner strip's object while one is loaded (shown or hidden), else null.
    engine::GameObject* Banner() const;
    // The text the overlay shows for a video with `secondsLeft` to run.
    static std::string VideoText(double secondsLeft);

private:
    enum class Showing { Nothing, Rewarded, Interstitial };

    void Post(std::function<void()> event) { pending.push_back(std::move(event)); }
    void EndShow();

    engine::World& world;
    double videoSeconds;
    AdsEvents handlers;
    bool initialised = false;
    double realSeconds = 0.0;  // real time this client has counted (frames, frozen ones too)
    bool rewardedAvailable = false;
    double rewardedAvailableAt = -1.0;  // real time a video becomes ready again; -1: not waiting
    bool interstitialReady = false;
    bool interstitialLoading = false;
    bool bannerLoading = false;
    Showing showing = Showing::Nothing;
    double secondsLeft = 0.0;
    bool earned = false;
    engine::Ref<engine::GameObject> banner;
    std::vector<std::function<void()>> pending;
};

}  // namespace qv::clients
