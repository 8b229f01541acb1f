#include "clients/ads/NoAds.h"

#include "engine/core/Log.h"

namespace qv::clients {

void NoAds::ShowRewardedVideo(const std::string& placement, std::function<void(bool rewarded)> answer) {
    engine::log::Info("no rewarded video for \"{}\": no ad service on this machine", placement);
    if (answer) answer(false);
}

void NoAds::ShowInterstitial(const std::string& placement, std::function<void()> closed) {
    engine::log::Info("no interstitial for \"{}\": no ad service on this machine", placement);
    if (closed) closed();
}

}  // namespace qv::clients
