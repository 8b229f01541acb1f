// The menu's pop-up queue and the menu widgets the page refreshes on each return to the menu.
//
// The pop-ups the queue opens are pages of their own; one that has no look yet says so in the
// log and runs its close action at once, so the queue goes on as a player's close would take it.

#include "screens/PageMainGame.h"

#include "online/AdIronSourcesManager.h"
#include "screens/GuideManager.h"
#include "screens/SoundManager.h"
#include "state/InjectManager.h"
#include "state/Modules.h"
#include "state/ProfileKeys.h"
#include "state/SaveLoadData.h"
#include "state/Util.h"

#include "engine/core/Log.h"
#include "engine/ui/SpriteHolder.h"

#include <string>
#include <string_view>
#include <vector>

namespace qv {
namespace {

constexpr int kEventHeroCloth = 30006;
constexpr int kFullSevenDayCount = 7;

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

// Without a menu tutorial in the scene there is nothing to wait for.
bool MenuTutorialFinished() {
    const GuideManager* guide = GuideManager::Instance();
    return !guide || guide->IsFinished();
}

bool FirstRunTutorialPending() { return Modules::gameGuide == "YES"; }

void NextStep() { InjectManager::Instance().ExecuteNext(); }

// A pop-up whose page is not built: shown, logged, and closed again with its close action.
void OpenPageWithoutLook(const engine::Ref<engine::GameObject>& root, std::string_view what) {
    SetActive(root, true);
    engine::log::Info("menu queue: the {} has no page yet and closes at once", what);
    SetActive(root, false);
    NextStep();
}

bool OwnsCloth(int cloth) {
    for (const int owned : Modules::listHeroClothUnlock) {
        if (owned == cloth) return true;
    }
    return false;
}

bool HeroRed() { return Modules::CheckHeroOrSkisRed() || Modules::CheckCanUpgradeItem(); }
bool ForestRed() { return Modules::CheckBeGetRankReward() || Modules::CheckMileReward(); }

void ShowDot(const engine::Ref<engine::GameObject>& dot, bool (*rule)()) {
    if (engine::GameObject* object = dot.Get()) object->SetActive(rule());
}

}  // namespace

void PageMainGame::RegisterPopupQueue() {
    std::vector<InjectManager::Step> steps{[this] { CheckShowSevenDay(); }, [this] { CheckShowTurntable(); },
                                           [this] { CheckTapNow(); }};
    if (!hasShowActive) steps.emplace_back([this] { CheckShowHeroActive(); });
    steps.emplace_back([this] { CheckShowHeroTry(); });
    InjectManager::Instance().RegisterInjects(std::move(steps));
}

void PageMainGame::CheckShowSevenDay() {
    const bool due = Modules::lastSevenDaySignTime < Util::GetDayZeroTime(0);
    if (!due || FirstRunTutorialPending() || !MenuTutorialFinished()) {
        NextStep();
        return;
    }
    if (Modules::sevenDaySignCount == kFullSevenDayCount) {
        Modules::sevenDaySignCount = 0;
        SaveLoadData::SaveData(ProfileKeys::kSevenDaySignCount, "0", true);
    }
    OpenPageWithoutLook(Modules::containSevenDay, "seven-day reward");
}

void PageMainGame::CheckShowTurntable() {
    if (!Modules::CheckTurntable() || FirstRunTutorialPending() || !MenuTutorialFinished()) {
        NextStep();
        return;
    }
    OpenPageWithoutLook(Modules::containTurntable, "prize wheel");
}

void PageMainGame::CheckTapNow() {
    if (Modules::autoTapPlay) {
        Modules::autoTapPlay = false;
        ClickPlayGame(false);
        return;  // the steps left wait for a later close
    }
    if (Modules::totalUseGame > 2 && Modules::clickRate == 0 && !Modules::todayShowRate && MenuTutorialFinished()) {
        Invoke(&PageMainGame::ShowRateBox, kRateDelaySeconds);
        return;
    }
    NextStep();
}

void PageMainGame::ShowRateBox() {
    const engine::GameObject* page = Modules::containMainGame.Get();
    const engine::GameObject* menu = containUIMenu.Get();
    const bool menuShown = page && page->activeSelf() && menu && menu->activeInHierarchy();
    // Otherwise the steps after it stay queued for the next close or registration.
    if (Modules::statusGame == StatusGame::menu && menuShown && CheckNoMessageShow()) ButtonRateClick();
}

void PageMainGame::ButtonRateClick() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    // Offered once a day, whether the player rates or closes it.
    SaveLoadData::SaveData(ProfileKeys::kTodayShowRate, std::to_string(Util::GetCurrentTimeStamp()), true);
    Modules::todayShowRate = true;
    OpenPageWithoutLook(rateBox, "rate dialog");
}

void PageMainGame::CheckShowHeroActive() {
    if (!Modules::CheckBeItemActive() || FirstRunTutorialPending() || OwnsCloth(kEventHeroCloth) ||
        !MenuTutorialFinished()) {
        NextStep();
        return;
    }
    hasShowActive = true;
    SetActive(Modules::containMainGame, false);
    SetActive(Modules::containExchange, true);
    // The exchange's Home button brings the menu back and asks for the next step.
    engine::log::Info("menu queue: the event-item exchange has no page yet and goes home at once");
    SetActive(Modules::containExchange, false);
    SetActive(Modules::containMainGame, true);
    NextStep();
}

void PageMainGame::CheckShowHeroTry() {
    if (!Modules::CheckCanTryHero() || FirstRunTutorialPending() || !MenuTutorialFinished()) {
        NextStep();
        return;
    }
    OpenPageWithoutLook(Modules::containHeroActive, "free hero try");
}

void PageMainGame::ResetMenuWidgets() {
    const bool canTry = Modules::CheckCanTryHero();
    SetActive(tryHeroBtn, canTry);
    if (engine::Image* image = canTry ? tryHeroImage.Get() : nullptr) {
        if (const auto* pictures = image->gameObject().GetComponent<engine::SpriteHolder>()) {
            pictures->Show(Modules::randomHero);
        }
    }
    if (engine::Text* name = textMyName.Get()) name->text = Modules::myName;
    SetActive(activeBtn, Modules::CheckBeItemActive());
    SetActive(Modules::containTopMenu, true);
    SetActive(buttonAwardAD, AdIronSourcesManager::RewardedReady());
    if (engine::ParticleSystem* speed = Modules::parSpeedFly.Get()) speed->Stop();
}

void PageMainGame::RefreshRedDots() {
    ShowDot(heroRed, &HeroRed);
    ShowDot(missionRed, &Modules::CheckMissionRed);
    ShowDot(turntableRed, &Modules::CheckTurntable);
    ShowDot(boxRed, &Modules::CheckBoxRed);
    ShowDot(forestRed, &ForestRed);
}

void PageMainGame::SetPlayerName() {
    if (engine::Text* name = playerName.Get()) name->text = Modules::myName;
}

void PageMainGame::UpdateEventButton() {
    if (Modules::statusGame != StatusGame::menu) return;
    engine::GameObject* button = activeBtn.Get();
    if (!button || !button->activeInHierarchy()) return;
    // A window that opens while the menu shows waits for the next reset.
    if (!Modules::CheckBeItemActive()) {
        button->SetActive(false);
        return;
    }
    if (engine::Text* countDown = activeTime.Get()) countDown->text = Modules::GetActiveCountDown();
}

void PageMainGame::PlaceTopForBanner() {
    const bool banner = AdIronSourcesManager::IsBannerLoaded();
    if (engine::RectTransform* top = gameTop.Get()) {
        top->anchoredPosition.y = banner ? hasBannerPosY : noBannerPosY;
    }
    if (banner) AdIronSourcesManager::ShowBanner();
}

void PageMainGame::OnEnable() {
    SetActive(Modules::containTopMenu, true);
    SetActive(buttonAwardAD, AdIronSourcesManager::RewardedReady());
    ShowDot(heroRed, &HeroRed);
    ShowDot(missionRed, &Modules::CheckMissionRed);
    if (SoundManager* music = SoundManager::Instance()) music->PlayBgm(false);
}

}  // namespace qv
