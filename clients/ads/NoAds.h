#pragma once
// The ad client of a machine without an ad service: nothing is ever ready. A rewarded show
// answers "not rewarded" at once and an interstitial runs its continuation at once, so every
// caller takes its no-ad path.
//
//     auto& ads = world.AddService<qv::clients::NoAds>();

#include "clients/ads/AdsClient.h"

#include "engine/core/WorldService.h"

namespace qv::clients {

class NoAds final : public AdsClient, public engine::WorldService {
public:
    bool IsRewardedVideoReady() const override { return false; }
    void ShowRewardedVideo(const std::string& placement, std::function<void(bool rewarded)> answer) override;
    bool IsInterstitialReady() const override { return false; }
    void ShowInterstitial(const std::string& placement, std::function<void()> closed) override;
};

}  // namespace qv::clients
