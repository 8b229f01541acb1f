/*
 * Plays an ad network inside the game: calls change state at once, while most outcomes are queued
 * with Post and run by OnFrameBegin in the order they were queued. A show puts up the world's
 * FreezeOverlay with EndShow as its close callback, and `showing` lets only one ad run at a time.
 * OnFrameBegin and OnFrozenFrame both add to `realSeconds`, which times the next video; only
 * OnFrozenFrame runs the countdown and decides whether the reward is earned.
 */
#include "clients/ads/StandInAds.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FreezeOverlay.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <utility>

namespace qv::clients {
namespace {

constexpr const char* kCloseLabel = "Close";
constexpr const char* kInterstitialText = "Stand-in interstitial\n(ad network test mode)";
// Above every page of the game.
constexpr int kBannerSortingOrder = 1000;
constexpr float kBannerHeight = 96.0f;  // canvas units of the 720 x 1280 reference

// The root is kept across scene loads, so the strip stays until DestroyBanner.
engine::GameObject& BuildBannerStrip(engine::World& world) {
    engine::GameObject& root = world.CreateObject("AdBanner");
    world.DontDestroyOnLoad(root);
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Canvas>().sortingOrder = kBannerSortingOrder;

    engine::GameObject& strip = world.CreateObject("Strip", &root.transform());
    auto& stripRect = strip.AddComponent<engine::RectTransform>();
    // Both anchors lie on the top edge and span its width, so a width delta of 0 means the full
    // width, and the top pivot makes the strip hang down 96 units.
    stripRect.anchorMin = {0.0f, 1.0f};
    stripRect.anchorMax = {1.0f, 1.0f};
    stripRect.pivot = {0.5f, 1.0f};
    stripRect.sizeDelta = {0.0f, kBannerHeight};
    strip.AddComponent<engine::Image>().color = {0.16f, 0.17f, 0.22f, 0.94f};

    engine::GameObject& label = world.CreateObject("Label", &strip.transform());
    auto& labelRect = label.AddComponent<engine::RectTransform>();
    labelRect.anchorMin = {0.0f, 0.0f};
    labelRect.anchorMax = {1.0f, 1.0f};
    // The label is stretched over the strip, so the negative delta shrinks it: 96 - 16 leaves it
    // 80 units high.
    labelRect.sizeDelta = {-32.0f, -16.0f};
    auto& text = label.AddComponent<engine::Text>();
    text.text = "Stand-in banner (ad network test mode)";
    text.fontSize = 30;
    text.color = {0.96f, 0.86f, 0.45f, 1.0f};
    return root;
}

}  // namespace

std::string StandInAds::VideoText(const double secondsLeft) {
    // Rounded up, so 4.2 s left reads "5 s" and "0 s" appears only when no time is left.
    const int whole = static_cast<int>(std::ceil(std::max(secondsLeft, 0.0)));
    return "Stand-in rewarded video\n(ad network test mode)\nReward in " + std::to_string(whole) + " s";
}

void StandInAds::Init(const std::string&, AdsEvents events) {
    handlers = std::move(events);
    // A second call only swaps the handlers. Going on would mark a video as ready during a show or
    // the wait after one. Queued events look up `handlers` when they run, so they reach the new
    // ones.
    if (initialised) return;
    initialised = true;
    engine::log::Info("ads: the embedded test-mode client is on");
    // A test-mode network has its first video at hand at once.
    Post([this] {
        rewardedAvailable = true;
        if (handlers.rewardedAvailabilityChanged) handlers.rewardedAvailabilityChanged(true);
    });
}

void StandInAds::ShowRewardedVideo(const std::string& placement) {
    if (!rewardedAvailable || showing != Showing::Nothing) {
        Post([this] {
            if (handlers.rewardedShowFailed) handlers.rewardedShowFailed("no video is ready");
        });
        return;
    }
    // Taken before the overlay is tried and given back if it refuses, so a refused show does not
    // use up the video.
    rewardedAvailable = false;
    secondsLeft = videoSeconds;
    earned = false;
    if (!engine::FreezeOverlay::Of(world).Show(VideoText(secondsLeft), kCloseLabel, [this] { EndShow(); })) {
        rewardedAvailable = true;
        Post([this] {
            if (handlers.rewardedShowFailed) handlers.rewardedShowFailed("the screen is taken by another overlay");
        });
        return;
    }
    showing = Showing::Rewarded;
    engine::log::Info("ads: stand-in rewarded video for \"{}\" ({} s)", placement, videoSeconds);
}

void StandInAds::LoadInterstitial() {
    // A repeated call while one is loading or ready is dropped, so each load gives a single ready
    // event.
    if (interstitialReady || interstitialLoading) return;
    interstitialLoading = true;
    Post([this] {
        // Both flags are settled before the handler runs, so it can show the interstitial straight
        // away.
        interstitialLoading = false;
        interstitialReady = true;
        if (handlers.interstitialReady) handlers.interstitialReady();
    });
}

void StandInAds::ShowInterstitial(const std::string& placement) {
    // The overlay is tried last: the short-circuit keeps it untouched when nothing is ready or
    // another ad is up.
    if (!interstitialReady || showing != Showing::Nothing ||
        !engine::FreezeOverlay::Of(world).Show(kInterstitialText, kCloseLabel, [this] { EndShow(); })) {
        Post([this] {
            if (handlers.interstitialShowFailed) handlers.interstitialShowFailed("no interstitial could show");
        });
        return;
    }
    interstitialReady = false;
    showing = Showing::Interstitial;
    engine::log::Info("ads: stand-in interstitial for \"{}\"", placement);
    // The network's opened events come while the ad is up; they wait for the frame after it.
    Post([this] {
        if (handlers.interstitialOpened) handlers.interstitialOpened();
        if (handlers.interstitialShowSucceeded) handlers.interstitialShowSucceeded();
    });
}

void StandInAds::EndShow() {
    // Cleared at once, so the state is free for a new show before the closing events have gone
    // out.
    const Showing ended = std::exchange(showing, Showing::Nothing);
    if (ended == Showing::Interstitial) {
        // A close that comes after ShowInterstitial has returned queues behind its events, so
        // handlers hear opened, succeeded, closed.
        Post([this] {
            if (handlers.interstitialClosed) handlers.interstitialClosed();
        });
        return;
    }
    // A show that ends at 12.5 s makes the next video ready at 13.5 s.
    rewardedAvailableAt = realSeconds + kReadyAgainSeconds;
    // Copied into the event, because the next ShowRewardedVideo resets `earned`.
    const bool rewardEarned = earned;
    engine::log::Info("ads: stand-in video {}", rewardEarned ? "watched to its end" : "closed early");
    Post([this, rewardEarned] {
        if (rewardEarned && handlers.rewarded) handlers.rewarded();
        if (handlers.rewardedClosed) handlers.rewardedClosed();
    });
}

void StandInAds::LoadBanner() {
    // `banner` stays null until the queued event builds the strip, so the loading flag is what
    // stops a second strip in between.
    if (banner || bannerLoading) return;
    bannerLoading = true;
    Post([this] {
        bannerLoading = false;
        engine::GameObject& strip = BuildBannerStrip(world);
        // Hidden and stored before the handler runs, so DisplayBanner works from inside it.
        strip.SetActive(false);
        banner = &strip;
        if (handlers.bannerLoaded) handlers.bannerLoaded();
    });
}

void StandInAds::DisplayBanner() {
    // Without a loaded strip this does nothing, and the request is not remembered for later.
    if (banner) banner->SetActive(true);
}

void StandInAds::HideBanner() {
    if (banner) banner->SetActive(false);
}

void StandInAds::DestroyBanner() {
    if (banner) world.Destroy(*banner);
    banner = nullptr;
}

engine::GameObject* StandInAds::Banner() const { return banner.Get(); }

void StandInAds::OnFrameBegin() {
    realSeconds += world.time().unscaledDeltaTime;
    // The negative mark is set again before the handler runs, so each wait ends in one
    // availability event. It goes out ahead of the queued ones.
    if (rewardedAvailableAt >= 0.0 && realSeconds >= rewardedAvailableAt) {
        rewardedAvailableAt = -1.0;
        rewardedAvailable = true;
        if (handlers.rewardedAvailabilityChanged) handlers.rewardedAvailabilityChanged(true);
    }
    std::vector<std::function<void()>> due = std::move(pending);
    pending.clear();
    for (const auto& event : due) event();
}

void StandInAds::OnFrozenFrame(const double frameSeconds) {
    // A NaN would stay in both sums: no later video would become ready, and the failed comparison
    // below would grant the reward at once.
    const double frame = std::isfinite(frameSeconds) && frameSeconds > 0.0 ? frameSeconds : 0.0;
    realSeconds += frame;
    // Time under an interstitial still counts towards the next video.
    if (showing != Showing::Rewarded) return;
    secondsLeft -= frame;
    engine::FreezeOverlay& overlay = engine::FreezeOverlay::Of(world);
    if (secondsLeft > 0.0) {
        overlay.SetText(VideoText(secondsLeft));
        return;
    }
    // Set before closing, because EndShow reads it to tell a finished video from one closed early.
    earned = true;
    overlay.Close();
}

}  // namespace qv::clients
