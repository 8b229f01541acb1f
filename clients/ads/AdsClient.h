#pragma once
// What the game asks of the ad-mediation service, and the events it answers with. The game
// starts the client once with its application key and its event handlers, asks it to load
// interstitials and banners in the background, and shows what is ready; every outcome comes back
// as one of the events below, on the main thread and never inside the call that caused it.
//
// A rewarded show ends with `rewarded` (the reward was earned) and then `rewardedClosed`, with
// `rewardedClosed` alone (closed early, no reward) or with `rewardedShowFailed`. An interstitial
// show ends with `interstitialClosed` or `interstitialShowFailed`. A placement names a show for
// the service's reports only.

#include <functional>
#include <string>

namespace qv::clients {

struct AdsEvents final {
    std::function<void()> interstitialReady;
    std::function<void(const std::string& error)> interstitialLoadFailed;
    std::function<void()> interstitialOpened;
    std::function<void()> interstitialShowSucceeded;
    std::function<void()> interstitialClosed;
    std::function<void(const std::string& error)> interstitialShowFailed;
    std::function<void(bool available)> rewardedAvailabilityChanged;
    std::function<void()> rewarded;
    std::function<void()> rewardedClosed;
    std::function<void(const std::string& error)> rewardedShowFailed;
    std::function<void()> bannerLoaded;
    std::function<void(const std::string& error)> bannerLoadFailed;
};

class AdsClient {
public:
    virtual ~AdsClient() = default;

    // Starts the client with the ad units rewarded video, interstitial and banner; `events`
    // replace any given before.
    virtual void Init(const std::string& appKey, AdsEvents events) = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo(const std::string& placement) = 0;

    virtual bool IsInterstitialReady() const = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;

    // A banner of the screen's width at its top, loaded hidden.
    virtual void LoadBanner() = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;

    // The application went to the background (true) or came back.
    virtual void SetPaused(bool /*paused*/) {}

protected:
    AdsClient() = default;
};

}  // namespace qv::clients
