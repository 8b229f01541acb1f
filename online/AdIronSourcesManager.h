#pragma once
// The game's one door to ads, a component single instance over the ad client bound to GameHost.
// It keeps an interstitial and the banner loading in the background (every 11th frame, with a
// 20 s back-off after a failed load), shows rewarded videos, interstitials and the banner, and
// turns the client's events into its callers' answers: a rewarded show answers its callback
// exactly once, true only when the reward was earned; an interstitial's continuation runs once,
// when the ad is gone or could not show.
//
// `isShowAD` is set while an ad holds the screen: from a show's request until the ad is closed
// (or failed), so that the cloud upload and the reminders can ignore the app pauses an ad causes.
// Real time here is the world's unscaled time in seconds; -1 marks "no failure yet".
//
// The ad network is never given the device id.

#include "state/SingletonBehaviour.h"

#include <functional>
#include <string>

namespace qv {

namespace clients {
class AdsClient;
struct AdsEvents;
}  // namespace clients

class AdIronSourcesManager final : public SingletonBehaviour<AdIronSourcesManager> {
public:
    static constexpr float kRetryAfterFailureSeconds = 20.0f;
    // The background load check runs when the frame count passes this (every 11th frame).
    static constexpr int kFramesBetweenChecks = 10;

    std::string appKey;  // the settings' "ads.appKey"
    bool _initialized = false;
    bool isShowAD = false;
    int frameCount = 0;
    bool _isBannerLoaded = false;
    bool _isBannerShowing = false;
    bool _isBannerLoading = false;
    float _bannerLastFailed = -1.0f;
    std::function<void()> InterstitialCallBack;
    bool _intersitialLoading = false;
    float _lastInterstitialFailed = -1.0f;
    bool isOpen = false;  // an interstitial is on screen
    std::function<void(bool)> rewardVideoCallBack;
    bool _rewardedVideoLoaded = false;
    bool rewardVideoStatueChange = false;  // the last availability the client reported

    bool IsRewardedVideoReady();
    // Shows a rewarded video for the placement `type`; `callBack` gets whether it was earned:
    // at once (false) when none is loaded, else once the video is over.
    void ShowRewardVedio(const std::string& type, std::function<void(bool)> callBack);
    bool IsInterstitialVideoReady();
    // Shows an interstitial; `callBack` (may be empty) runs once it is closed or failed, or at
    // once when none is ready.
    void ShowInterstitial(const std::string& type, std::function<void()> callBack);
    void LoadInterstitial();
    void LoadBanner();
    // `size` screen pixels in units of 160 dots per inch; 0 when the screen's density rounds to 0.
    static int pixelsToBannerSize(int size, float dotsPerInch);

    // The same through the scene's manager, for callers that must go on without one: no video
    // (false at once) and no interstitial (the continuation at once).
    static bool RewardedReady();
    static void Rewarded(const std::string& type, std::function<void(bool)> callBack);
    static void Interstitial(const std::string& type, std::function<void()> callBack);
    // Whether an ad holds the screen now (false without a manager).
    static bool AdOnScreen();
    // The banner of the scene's manager: whether one is loaded (hidden or shown), showing it (or,
    // when none is loaded, loading one) and hiding it. Without a manager no banner is loaded.
    static bool IsBannerLoaded();
    static void ShowBanner();
    static void HideBanner();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    // The bound client, started with this manager's events when it is new to the manager.
    clients::AdsClient* Client();
    clients::AdsEvents Events();
    float RealTime() const;
    static bool NetworkReachable();

    void OnInterstitialReady();
    void OnInterstitialLoadFailed(const std::string& error);
    void OnInterstitialOpened();
    void OnInterstitialClosed();
    void OnInterstitialShowFailed(const std::string& error);
    void OnRewardedAvailabilityChanged(bool available);
    void OnRewarded();
    void OnRewardedClosed();
    void OnRewardedShowFailed(const std::string& error);
    void OnBannerLoaded();
    void OnBannerLoadFailed(const std::string& error);
    void DisplayOwnBanner();
    void HideOwnBanner();
    void AnswerRewarded(bool rewarded);
    void RunInterstitialCallBack();

    clients::AdsClient* startedClient = nullptr;
};

}  // namespace qv
