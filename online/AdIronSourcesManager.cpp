/*
 * Drives rewarded videos, interstitials and a banner through one ad client and keeps their state
 * in flags. Shows and loads reach the client through Client(), which starts it on first use and
 * hands it the handlers from Events(); Update asks for loads, and the client's events come back to
 * those handlers. They update the flags, start or clear the back-off, and give the waiting caller
 * its answer. Rewarded videos and interstitials each hold a single callback, emptied before it
 * runs. The static methods at the end forward to the scene's manager and give their own answer
 * when there is none.
 */
#include "online/AdIronSourcesManager.h"

#include "clients/ads/AdsClient.h"
#include "online/FirebaseManager.h"
#include "state/GameHost.h"

#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/device/Settings.h"

#include <cmath>
#include <utility>

namespace qv {
namespace {

// The events carry a weak handle: an answer that comes after the manager is gone is dropped.
template <class... Args>
std::function<void(Args...)> To(const engine::Ref<AdIronSourcesManager>& self, void (AdIronSourcesManager::*handler)(Args...)) {
    return [self, handler](Args... args) {
        if (AdIronSourcesManager* manager = self.Get()) (manager->*handler)(args...);
    };
}

template <class F>
void Analytics(F&& send) {
    // Without an analytics instance `send` does not run, so ad requests go on the same way without
    // it.
    if (FirebaseManager* analytics = FirebaseManager::Instance()) send(*analytics);
}

}  // namespace

void AdIronSourcesManager::Awake() {
    SingletonBehaviour::Awake();
    // Client() passes the key to Init, so it has to be read before a client is first started.
    appKey = GameHost::Settings().GetString(engine::settings::kAdsAppKey);
}

void AdIronSourcesManager::Start() {
    world().DontDestroyOnLoad(gameObject());
    engine::log::Info("ads: starting the ad client");
    // With no client bound here, `_initialized` stays false and Update asks for no loads.
    if (!Client()) return;
    LoadBanner();
    _initialized = true;
}

// Compares the bound client with the one started last, so a client bound later is started by the
// next call and an unchanged one is not started again.
clients::AdsClient* AdIronSourcesManager::Client() {
    clients::AdsClient* client = GameHost::Ads();
    if (!client) {
        engine::log::WarnOnce("no ad client is bound: no ad is ever ready");
        startedClient = nullptr;
        return nullptr;
    }
    if (client != startedClient) {
        // Recorded before Init, so a handler that runs inside Init can call Client() without
        // starting the client a second time.
        startedClient = client;
        client->Init(appKey, Events());
        // The network's availability as it stands; later changes come as events.
        _rewardedVideoLoaded = rewardVideoStatueChange = client->IsRewardedVideoAvailable();
    }
    return client;
}

clients::AdsEvents AdIronSourcesManager::Events() {
    const engine::Ref<AdIronSourcesManager> self = this;
    using M = AdIronSourcesManager;
    // Opened and show-succeeded share one handler, which just sets `isOpen`, so getting both
    // events changes nothing more.
    return clients::AdsEvents{
        .interstitialReady = To(self, &M::OnInterstitialReady),
        .interstitialLoadFailed = To<const std::string&>(self, &M::OnInterstitialLoadFailed),
        .interstitialOpened = To(self, &M::OnInterstitialOpened),
        .interstitialShowSucceeded = To(self, &M::OnInterstitialOpened),
        .interstitialClosed = To(self, &M::OnInterstitialClosed),
        .interstitialShowFailed = To<const std::string&>(self, &M::OnInterstitialShowFailed),
        .rewardedAvailabilityChanged = To<bool>(self, &M::OnRewardedAvailabilityChanged),
        .rewarded = To(self, &M::OnRewarded),
        .rewardedClosed = To(self, &M::OnRewardedClosed),
        .rewardedShowFailed = To<const std::string&>(self, &M::OnRewardedShowFailed),
        .bannerLoaded = To(self, &M::OnBannerLoaded),
        .bannerLoadFailed = To<const std::string&>(self, &M::OnBannerLoadFailed),
    };
}

// Unscaled time keeps the back-off running while the game's time scale is zero.
float AdIronSourcesManager::RealTime() const { return world().time().unscaledTime; }

bool AdIronSourcesManager::NetworkReachable() { return GameHost::App().IsInternetReachable(); }

void AdIronSourcesManager::Update() {
    // Ten frames only count up, from 0 to 10; the eleventh resets the count and does the check.
    if (frameCount < kFramesBetweenChecks) {
        ++frameCount;
        return;
    }
    frameCount = 0;
    if (_initialized && NetworkReachable()) {
        // Both calls return early while a load is running, an ad is loaded or the back-off holds,
        // so repeated checks do not pile up requests.
        LoadInterstitial();
        LoadBanner();
    }
}

void AdIronSourcesManager::OnApplicationPause(const bool paused) {
    // Told only to a client that this manager started and that is still bound: the old pointer is
    // compared before it is used. Client() is not called, so a pause does not start a client.
    if (startedClient && startedClient == GameHost::Ads()) startedClient->SetPaused(paused);
}

void AdIronSourcesManager::ShowRewardVedio(const std::string& type, std::function<void(bool)> callBack) {
    clients::AdsClient* client = Client();
    if (!client || !_rewardedVideoLoaded) {
        // Answered here and now, so nothing of it is kept for a later event to answer again.
        rewardVideoCallBack = nullptr;
        engine::log::Info("rewarded video \"{}\": none loaded", type);
        Analytics([&](FirebaseManager& f) { f.SendShowAdRewardFailEvent(type); });
        if (callBack) callBack(false);
        return;
    }
    // The callback and the flag are set before the show, because the client may report a failure
    // from inside that call; set afterwards, they would undo what the handler did.
    rewardVideoCallBack = std::move(callBack);
    isShowAD = true;
    Analytics([&](FirebaseManager& f) { f.SendShowAdRewardSuccessEvent(type); });
    engine::log::Info("rewarded video \"{}\": showing", type);
    client->ShowRewardedVideo(type);
    // One loaded video serves one show; the flag rises again when the client reports a video
    // available.
    _rewardedVideoLoaded = false;
}

bool AdIronSourcesManager::IsRewardedVideoReady() {
    // Called for its side effect: a newly bound client is started here, and its availability fills
    // the flag returned below.
    Client();
    return _rewardedVideoLoaded;
}

bool AdIronSourcesManager::IsInterstitialVideoReady() {
    const clients::AdsClient* client = Client();
    return client && client->IsInterstitialReady();
}

void AdIronSourcesManager::ShowInterstitial(const std::string& type, std::function<void()> callBack) {
    engine::log::Info("interstitial \"{}\" asked for", type);
    clients::AdsClient* client = Client();
    if (!client || !client->IsInterstitialReady()) {
        Analytics([&](FirebaseManager& f) { f.SendShowInterstitialFailEvent(type); });
        isOpen = false;
        if (callBack) callBack();
        return;
    }
    Analytics([&](FirebaseManager& f) { f.SendShowInterstitialSuccessEvent(type); });
    // `isOpen` also keeps LoadInterstitial from asking for another ad while this one is up. The
    // flags and the callback are set before the show, so a failure reported at once can clear
    // them.
    isOpen = true;
    isShowAD = true;
    InterstitialCallBack = std::move(callBack);
    client->ShowInterstitial(type);
}

void AdIronSourcesManager::DisplayOwnBanner() {
    engine::log::Info("ads: banner asked for ({})", _isBannerLoaded ? "loaded" : "not loaded");
    clients::AdsClient* client = Client();
    if (client && _isBannerLoaded) {
        client->DisplayBanner();
        _isBannerShowing = true;
        return;
    }
    // The request to show is not remembered: the banner arrives hidden, and the caller has to ask
    // again once it is loaded.
    LoadBanner();
    _isBannerShowing = false;
}

void AdIronSourcesManager::HideOwnBanner() {
    if (!_isBannerShowing) return;
    if (clients::AdsClient* client = Client()) client->HideBanner();
    _isBannerShowing = false;
}

void AdIronSourcesManager::LoadInterstitial() {
    clients::AdsClient* client = Client();
    if (!client || !NetworkReachable() || _intersitialLoading || client->IsInterstitialReady() || isOpen) return;
    // A failure at 100 s blocks new requests until 120 s; a successful load sets the time back to
    // -1, which lifts the block.
    if (_lastInterstitialFailed > 0.0f && RealTime() < _lastInterstitialFailed + kRetryAfterFailureSeconds) return;
    _intersitialLoading = true;
    client->LoadInterstitial();
}

void AdIronSourcesManager::LoadBanner() {
    if (_isBannerLoaded || _isBannerShowing || _isBannerLoading) return;
    if (_bannerLastFailed > -1.0f && RealTime() < _bannerLastFailed + kRetryAfterFailureSeconds) return;
    clients::AdsClient* client = Client();
    if (!client) return;
    // Raised before the request, so a failure reported inside the client's LoadBanner can lower it
    // again; raised later, it would block every further attempt.
    _isBannerLoading = true;
    _isBannerLoaded = false;
    client->DestroyBanner();
    client->LoadBanner();
    // It loads hidden.
    client->HideBanner();
}

// The density is first rounded to a whole multiple of 160, and the division then drops the
// remainder: 100 pixels give 50 at 320 dpi (factor 2) and 33 at 420 dpi (2.625, so factor 3).
// Below 80 dpi the factor is 0, and the early answer avoids dividing by it.
int AdIronSourcesManager::pixelsToBannerSize(const int size, const float dotsPerInch) {
    const int factor = static_cast<int>(std::lround(dotsPerInch / 160.0f));
    return factor == 0 ? 0 : size / factor;
}

void AdIronSourcesManager::OnInterstitialReady() {
    engine::log::Info("ads: interstitial ready");
    _intersitialLoading = false;
    _lastInterstitialFailed = -1.0f;
}

void AdIronSourcesManager::OnInterstitialLoadFailed(const std::string& error) {
    engine::log::Info("ads: interstitial load failed: {}", error);
    _intersitialLoading = false;
    _lastInterstitialFailed = RealTime();
}

void AdIronSourcesManager::OnInterstitialOpened() {
    // The ad is up: `isShowAD` stays set until it is closed.
    engine::log::Info("ads: interstitial opened");
    isOpen = true;
}

void AdIronSourcesManager::OnInterstitialClosed() {
    engine::log::Info("ads: interstitial closed");
    // The flags drop before the continuation runs, so it already sees the ad as gone. If it shows
    // another interstitial, `isOpen` is set again and the LoadInterstitial below returns without a
    // request.
    isOpen = false;
    isShowAD = false;
    RunInterstitialCallBack();
    LoadInterstitial();
}

// Neither a load nor a back-off starts here; the next check in Update asks for a new ad.
void AdIronSourcesManager::OnInterstitialShowFailed(const std::string& error) {
    engine::log::Info("ads: interstitial show failed: {}", error);
    isOpen = false;
    isShowAD = false;
    RunInterstitialCallBack();
}

void AdIronSourcesManager::RunInterstitialCallBack() {
    // The member is emptied before the call: a second event finds nothing to run, and a
    // continuation that starts a new show can store its own callback without losing it.
    if (std::function<void()> callBack = std::exchange(InterstitialCallBack, nullptr)) callBack();
}

void AdIronSourcesManager::OnRewardedAvailabilityChanged(const bool available) {
    engine::log::Info("ads: rewarded video {}", available ? "available" : "not available");
    _rewardedVideoLoaded = available;
    rewardVideoStatueChange = available;
}

void AdIronSourcesManager::OnRewarded() {
    engine::log::Info("ads: rewarded video earned");
    isShowAD = false;
    // The first answer wins: after this one, the close event of the same video finds no callback
    // and answers nobody.
    AnswerRewarded(true);
    // The show lowered the flag, so the client is asked whether a further video is already there.
    if (startedClient) _rewardedVideoLoaded = startedClient->IsRewardedVideoAvailable();
}

void AdIronSourcesManager::OnRewardedClosed() {
    // A video closed before its end: the caller hears "not rewarded" (nothing when the reward
    // or a failure answered it already).
    engine::log::Info("ads: rewarded video closed");
    isShowAD = false;
    AnswerRewarded(false);
}

void AdIronSourcesManager::OnRewardedShowFailed(const std::string& error) {
    isShowAD = false;
    engine::log::Info("ads: rewarded video show failed: {}", error);
    AnswerRewarded(false);
}

void AdIronSourcesManager::AnswerRewarded(const bool rewarded) {
    // Emptied before the call, so a caller may ask for the next video from inside its answer.
    if (std::function<void(bool)> callBack = std::exchange(rewardVideoCallBack, nullptr)) callBack(rewarded);
}

void AdIronSourcesManager::OnBannerLoaded() {
    engine::log::Info("ads: banner loaded");
    // Hidden on arrival too, so the banner stays off the screen until DisplayOwnBanner is called.
    if (startedClient) startedClient->HideBanner();
    _isBannerLoaded = true;
    _isBannerShowing = false;
    _isBannerLoading = false;
    _bannerLastFailed = -1.0f;
}

void AdIronSourcesManager::OnBannerLoadFailed(const std::string& error) {
    engine::log::Info("ads: banner load failed: {}", error);
    // Starts the wait that LoadBanner checks; the lowered loading flag lets it try again
    // afterwards.
    _bannerLastFailed = RealTime();
    _isBannerLoaded = false;
    _isBannerShowing = false;
    _isBannerLoading = false;
}

bool AdIronSourcesManager::RewardedReady() {
    AdIronSourcesManager* manager = Instance();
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

// Reads the flag without going through Client(), so asking does not start a client.
bool AdIronSourcesManager::AdOnScreen() {
    const AdIronSourcesManager* manager = Instance();
    return manager && manager->isShowAD;
}

bool AdIronSourcesManager::IsBannerLoaded() {
    const AdIronSourcesManager* manager = Instance();
    return manager && manager->_isBannerLoaded;
}

void AdIronSourcesManager::ShowBanner() {
    if (AdIronSourcesManager* manager = Instance()) manager->DisplayOwnBanner();
}

void AdIronSourcesManager::HideBanner() {
    if (AdIronSourcesManager* manager = Instance()) manager->HideOwnBanner();
}

}  // namespace qv
