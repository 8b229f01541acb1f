/*
 * Refuses each show through a queue: the show methods put a failure event in `pending`, and
 * OnFrameBegin runs it.
 */
#include "clients/ads/NoAds.h"

#include "engine/core/Log.h"

#include <utility>

namespace qv::clients {

void NoAds::Init(const std::string&, AdsEvents events) {
    handlers = std::move(events);
    engine::log::Info("ads are off on this machine (\"ads.network\": \"none\")");
}

void NoAds::ShowRewardedVideo(const std::string& placement) {
    engine::log::Info("no rewarded video for \"{}\": ads are off", placement);
    pending.emplace_back([this] {
        if (handlers.rewardedShowFailed) handlers.rewardedShowFailed("ads are off");
    });
}

void NoAds::ShowInterstitial(const std::string& placement) {
    engine::log::Info("no interstitial for \"{}\": ads are off", placement);
    pending.emplace_back([this] {
        if (handlers.interstitialShowFailed) handlers.interstitialShowFailed("ads are off");
    });
}

void NoAds::OnFrameBegin() {
    // Moved to a local first: a handler may ask for another show, which would grow the vector
    // being walked. That answer waits for the next frame.
    std::vector<std::function<void()>> due = std::move(pending);
    pending.clear();
    for (const auto& event : due) event();
}

}  // namespace qv::clients
