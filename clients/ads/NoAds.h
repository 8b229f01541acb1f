#pragma once
// The ad client of "ads.network": "none": nothing ever loads or is ready. A show asked for
// anyway fails in the next frame, so a caller that did not check readiness still gets its answer.
//
//     auto& ads = world.AddService<qv::clients::NoAds>();

#include "clients/ads/AdsClient.h"

#include "engine/core/WorldService.h"

#include <functional>
#include <vector>

namespace qv::clients {

class NoAds final : public AdsClient, public engine::WorldService {
public:
    void Init(const std::string& appKey, AdsEvents events) override;
    bool IsRewardedVideoAvailable() const override { return false; }
    void ShowRewardedVideo(const std::string& placement) override;
    bool IsInterstitialReady() const override { return false; }
    void LoadInterstitial() override {}
    void ShowInterstitial(const std::string& placement) override;
    void LoadBanner() override {}
    void DisplayBanner() override {}
    void HideBanner() override {}
    void DestroyBanner() override {}

    void OnFrameBegin() override;

private:
    AdsEvents handlers;
    std::vector<std::function<void()>> pending;
};

}  // namespace qv::clients
