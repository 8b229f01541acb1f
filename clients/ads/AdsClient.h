#pragma once
// What the game asks of the ad-mediation service: whether a rewarded video or an interstitial is
// ready, and showing one. A rewarded show answers once, with whether the player earned the
// reward; an interstitial show runs its continuation once, when the ad is closed or could not
// show. A placement names the show for the service's reports only.

#include <functional>
#include <string>

namespace qv::clients {

class AdsClient {
public:
    virtual ~AdsClient() = default;

    virtual bool IsRewardedVideoReady() const = 0;
    virtual void ShowRewardedVideo(const std::string& placement, std::function<void(bool rewarded)> answer) = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial(const std::string& placement, std::function<void()> closed) = 0;

    // The banner at the screen's top: shown once loaded, hidden again by the menu. A service
    // without banners never has one loaded, and showing or hiding then does nothing.
    virtual bool IsBannerLoaded() const { return false; }
    virtual void ShowBanner() {}
    virtual void HideBanner() {}

protected:
    AdsClient() = default;
};

}  // namespace qv::clients
