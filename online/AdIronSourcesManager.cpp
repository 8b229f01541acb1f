#include "online/AdIronSourcesManager.h"

#include "clients/ads/AdsClient.h"
#include "state/GameHost.h"

#include "engine/core/Log.h"

#include <utility>

namespace qv {
namespace {

clients::AdsClient* Client() {
    clients::AdsClient* client = GameHost::Ads();
    if (!client) engine::log::WarnOnce("no ad client is bound: no ad is ever ready");
    return client;
}

}  // namespace

bool AdIronSourcesManager::IsRewardedVideoReady() const {
    const clients::AdsClient* client = Client();
    return client && client->IsRewardedVideoReady();
}

bool AdIronSourcesManager::IsInterstitialVideoReady() const {
    const clients::AdsClient* client = Client();
    return client && client->IsInterstitialReady();
}

void AdIronSourcesManager::ShowRewardVedio(const std::string& type, std::function<void(bool)> callBack) {
    clients::AdsClient* client = Client();
    if (!client || !client->IsRewardedVideoReady()) {
        engine::log::Info("rewarded video \"{}\": none ready", type);
        if (callBack) callBack(false);
        return;
    }
    isShowAD = true;
    engine::Ref<AdIronSourcesManager> self = this;
    client->ShowRewardedVideo(type, [self, type, callBack = std::move(callBack)](const bool rewarded) {
        if (AdIronSourcesManager* manager = self.Get()) manager->isShowAD = false;
        engine::log::Info("rewarded video \"{}\": {}", type, rewarded ? "rewarded" : "not rewarded");
        if (callBack) callBack(rewarded);
    });
}

void AdIronSourcesManager::ShowInterstitial(const std::string& type, std::function<void()> callBack) {
    clients::AdsClient* client = Client();
    engine::log::Info("interstitial \"{}\" asked for", type);
    if (!client || !client->IsInterstitialReady()) {
        isOpen = false;
        if (callBack) callBack();
        return;
    }
    isOpen = true;
    isShowAD = true;
    engine::Ref<AdIronSourcesManager> self = this;
    client->ShowInterstitial(type, [self, callBack = std::move(callBack)] {
        if (AdIronSourcesManager* manager = self.Get()) manager->isOpen = manager->isShowAD = false;
        if (callBack) callBack();
    });
}

bool AdIronSourcesManager::RewardedReady() {
    const AdIronSourcesManager* manager = Instance();
    return manager && manager->IsRewardedVideoReady();
}

void AdIronSourcesManager::Rewarded(const std::string& type, std::function<void(bool)> callBack) {
    if (AdIronSourcesManager* manager = Instance()) {
        manager->ShowRewardVedio(type, std::move(callBack));
        return;
    }
    engine::log::WarnOnce("no ad manager in the scene: rewarded videos answer \"not rewarded\"");
    if (callBack) callBack(false);
}

void AdIronSourcesManager::Interstitial(const std::string& type, std::function<void()> callBack) {
    if (AdIronSourcesManager* manager = Instance()) {
        manager->ShowInterstitial(type, std::move(callBack));
        return;
    }
    engine::log::WarnOnce("no ad manager in the scene: interstitials are skipped");
    if (callBack) callBack();
}

bool AdIronSourcesManager::IsBannerLoaded() {
    const clients::AdsClient* client = Client();
    return client && client->IsBannerLoaded();
}

void AdIronSourcesManager::ShowBanner() {
    if (clients::AdsClient* client = Client()) client->ShowBanner();
}

void AdIronSourcesManager::HideBanner() {
    if (clients::AdsClient* client = Client()) client->HideBanner();
}

}  // namespace qv
