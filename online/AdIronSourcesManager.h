#pragma once
// The game's one door to ads, a component single instance over the ad client bound to GameHost.
// For now it shows what the client has ready and relays its answers; the background loading of
// interstitials and the banner comes with the online services. With no client bound, or no
// manager in the scene (see Rewarded and Interstitial), nothing is ever ready.
//
// `isShowAD` is set from a show's request until the client answers it, so that app pauses caused
// by an ad on screen can be told apart.

#include "state/SingletonBehaviour.h"

#include <functional>
#include <string>

namespace qv {

class AdIronSourcesManager final : public SingletonBehaviour<AdIronSourcesManager> {
public:
    bool isShowAD = false;
    bool isOpen = false;  // an interstitial is on screen

    bool IsRewardedVideoReady() const;
    // Shows a rewarded video for `type` (the placement); `callBack` gets whether it was earned,
    // at once (false) when none is ready, else when the client answers.
    void ShowRewardVedio(const std::string& type, std::function<void(bool)> callBack);
    bool IsInterstitialVideoReady() const;
    // Shows an interstitial; `callBack` (may be empty) runs once it is closed, or at once when
    // none is ready.
    void ShowInterstitial(const std::string& type, std::function<void()> callBack);

    // The same through the scene's manager, for callers that must go on without one: no video
    // (false at once) and no interstitial (the continuation at once).
    static bool RewardedReady();
    static void Rewarded(const std::string& type, std::function<void(bool)> callBack);
    static void Interstitial(const std::string& type, std::function<void()> callBack);

    // The banner through the bound client; without one no banner is ever loaded.
    static bool IsBannerLoaded();
    static void ShowBanner();
    static void HideBanner();
};

}  // namespace qv
