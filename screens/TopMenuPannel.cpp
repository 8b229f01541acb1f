/*
 * Drives the top bar: it shows the player's best score, keys, coins and skis, and opens the shop
 * and the dialogs. Enabling the bar runs Init, which refreshes the figures from Modules. The
 * settings can also be opened during a game through OpenSetting; openInGame then keeps the bar's
 * rows hidden until Update sees the dialog closed and hides the bar again. The flag beOpen holds
 * the side menu's state, by which the menu and back buttons choose their triggers.
 */
#include "screens/TopMenuPannel.h"

#include "meta/MessageRate.h"
#include "meta/MessageSetting.h"
#include "meta/PageShopItems.h"
#include "online/MessageInviteFB.h"
#include "online/MessageShareFB.h"
#include "screens/EffectUpScore.h"
#include "screens/QuitGamePanel.h"
#include "screens/SoundManager.h"
#include "state/Modules.h"
#include "state/PageLookup.h"
#include "state/ProfileKeys.h"
#include "state/SaveLoadData.h"
#include "state/Util.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/MessageTable.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace qv {
namespace {

void PlayButtonSound() { Modules::PlayAudioClipFree(Modules::audioButton, false); }

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void FireTrigger(engine::GameObject& box, std::string_view trigger) {
    if (auto* animator = box.GetComponent<engine::Animator>()) animator->SetTrigger(trigger);
}

// Counts `text` to `score` with its count-up effect, or writes it at once when it has none.
void CountUp(const engine::Ref<engine::Text>& text, float score, bool beFormat, float oldScore, bool beFormatComma) {
    engine::Text* shown = text.Get();
    if (!shown) return;
    // With the effect present, both format flags are passed on to it. The plain path below cuts
    // the fraction off, and there beFormat wins over beFormatComma.
    if (auto* effect = shown->gameObject().GetComponent<EffectUpScore>()) {
        effect->StartEffect(score, beFormat, oldScore, beFormatComma);
        return;
    }
    const auto whole = static_cast<long long>(score);
    shown->text = beFormat ? Util::ValueFormatting(Decimal(whole), 0)
                           : beFormatComma ? Util::ValueFormatComma(std::to_string(whole)) : std::to_string(whole);
}

// The best score as a whole number: its fraction cut off, kept within what a float can count.
float WholeBestScore() {
    // The clamp below would let a NaN through, and CountUp's cast of it to a whole number would be
    // undefined. A score of 1234.9 gives 1234.
    if (!std::isfinite(Modules::totalScore)) return 0.0f;
    return std::trunc(std::clamp(Modules::totalScore, -1.0e15f, 1.0e15f));
}

// The share reward (the hero Modules::codeHeroReward) is already owned.
bool ShareRewardReceived() {
    const auto& owned = Modules::listHeroClothUnlock;
    return std::find(owned.begin(), owned.end(), Modules::codeHeroReward) != owned.end();
}

template <class Dialog>
Dialog* DialogOn(const engine::Ref<engine::GameObject>& box, std::string_view what) {
    engine::GameObject* object = box.Get();
    Dialog* dialog = object ? object->GetComponent<Dialog>() : nullptr;
    // A missing object and an object without the component are reported alike, and the caller gets
    // null in both cases.
    if (!dialog) engine::log::Warn("top bar: no {} dialog in the scene", what);
    return dialog;
}

// Start, show, open: the order the rate, share and invite dialogs want.
template <class Dialog>
void OpenPrepared(const engine::Ref<engine::GameObject>& box, std::string_view what) {
    Dialog* dialog = DialogOn<Dialog>(box, what);
    if (!dialog) return;
    // The dialog is prepared while it may still be inactive; the trigger comes last, once the
    // object is active.
    dialog->StartShowMessage();
    dialog->gameObject().SetActive(true);
    FireTrigger(dialog->gameObject(), "TriOpen");
}

}  // namespace

const engine::MessageTable* TopMenuPannel::Messages() const {
    // These strings are the names the handlers are reached by, so renaming a method leaves its
    // entry valid, while changing a string breaks whatever sends the old one.
    static const auto table = engine::MessageTable::Of<TopMenuPannel>({
        {"OnClickMenuBtn", &TopMenuPannel::OnClickMenuBtn},
        {"OnClickBack", &TopMenuPannel::OnClickBack},
        {"OnClickAddSkis", &TopMenuPannel::OnClickAddSkis},
        {"OnClickAddCoinAndKey", &TopMenuPannel::OnClickAddCoinAndKey},
        {"OnClickSettingBtn", &TopMenuPannel::OnClickSettingBtn},
        {"OnClickRateBtn", &TopMenuPannel::OnClickRateBtn},
        {"OnClickShareFacebookBtn", &TopMenuPannel::OnClickShareFacebookBtn},
        {"OnClickInviteFacebookBtn", &TopMenuPannel::OnClickInviteFacebookBtn},
        {"ResetSetting", &TopMenuPannel::ResetSetting},
    });
    return &table;
}

void TopMenuPannel::OnEnable() {
    Init();
    // During a game only the settings dialog is wanted, so the rows are left as they are.
    if (!openInGame) ShowBarRows(true);
}

void TopMenuPannel::Update() {
    const engine::GameObject* dialog = mesSetting.Get();
    // A missing settings dialog counts as closed, so the bar does not stay up over the game when
    // OpenSetting found nothing to open.
    if (!openInGame || (dialog && dialog->activeSelf())) return;
    openInGame = false;
    if (engine::GameObject* bar = Modules::containTopMenu.Get()) bar->SetActive(false);
}

void TopMenuPannel::SetMax() { CountUp(max, WholeBestScore(), false, 0.0f, true); }

void TopMenuPannel::SetKey() { CountUp(key, static_cast<float>(Modules::totalKey), false, 0.0f, false); }

void TopMenuPannel::SetCoin() {
    // Counts on from the amount last shown: after 100, a total of 150 runs from 100 to 150.
    // currentCoin must therefore be updated after this call; set before it, the count would start
    // at its own end.
    CountUp(coin, static_cast<float>(Modules::totalCoin), true, currentCoin, false);
    currentCoin = static_cast<float>(Modules::totalCoin);
}

void TopMenuPannel::SetSkis() {
    if (engine::Text* text = skis.Get()) text->text = std::to_string(Modules::totalSkis);
}

void TopMenuPannel::OnRefresh() {
    SetMax();
    SetKey();
    SetCoin();
    SetSkis();
}

void TopMenuPannel::Init() {
    // Only the flag is reset here; no trigger is sent to the menu's animator.
    beOpen = false;
    OnRefresh();
    if (engine::Text* text = name.Get()) text->text = Modules::myName;
}

void TopMenuPannel::OnClickMenuBtn() {
    PlayButtonSound();
    engine::Animator* menu = anim.Get();
    // The trigger is chosen from the state before the flip. The flag changes even without an
    // animator.
    if (menu) menu->SetTrigger(beOpen ? "close" : "open");
    beOpen = !beOpen;
}

void TopMenuPannel::OnClickBack() {
    PlayButtonSound();
    // Back only closes: on a closed menu it makes its sound and changes nothing, unlike the menu
    // button, which would open it.
    if (!beOpen) return;
    if (engine::Animator* menu = anim.Get()) menu->SetTrigger("close");
    beOpen = false;
}

void TopMenuPannel::OnClickAddSkis() { OpenShop(1); }

void TopMenuPannel::OnClickAddCoinAndKey() { OpenShop(2); }

void TopMenuPannel::OpenShop(const int scrollPoint) {
    PlayButtonSound();
    engine::GameObject* shopRoot = Modules::containShopItem.Get();
    PageShopItems* shop = PageLookup::InMainCamera<PageShopItems>(Modules::containShopItem);
    // Checked before a page is hidden, so that a missing shop leaves the current page on screen.
    if (!shopRoot || !shop) {
        engine::log::Warn("top bar: no shop page in the scene");
        return;
    }
    // Scrolling comes before the active test, so a shop that is already open still moves to the
    // section asked for, 1 for skis or 2 for coins and keys, and is not started again.
    shop->ScrollToPoint(scrollPoint);
    if (shopRoot->activeSelf()) return;
    for (const auto* page : {&Modules::containMainGame, &Modules::containHeroConstruct, &Modules::containAchievement,
                             &Modules::containMission}) {
        SetShown(*page, false);
    }
    // The menu music is paused only when the shop really opens, past the early returns above.
    if (SoundManager* music = SoundManager::Instance()) music->PauseBgm();
    shopRoot->SetActive(true);
    shop->CallStart(0);
}

void TopMenuPannel::OpenSettingDialog() {
    MessageSetting* dialog = DialogOn<MessageSetting>(mesSetting, "settings");
    if (!dialog) return;
    // Here the object is activated before StartShowMessage, the reverse of the order in
    // OpenPrepared.
    dialog->gameObject().SetActive(true);
    dialog->StartShowMessage();
    FireTrigger(dialog->gameObject(), "TriOpen");
}

void TopMenuPannel::OnClickSettingBtn() {
    PlayButtonSound();
    OpenSettingDialog();
}

void TopMenuPannel::OpenSetting() {
    // Set before the bar is activated, because OnEnable reads it to decide whether the rows are
    // shown.
    openInGame = true;
    if (engine::GameObject* bar = Modules::containTopMenu.Get()) bar->SetActive(true);
    // Hides the rows also when the bar was already active and no enabling took place.
    ShowBarRows(false);
    OpenSettingDialog();
}

void TopMenuPannel::ResetSetting() {
    if (!openInGame) return;
    // Starts the closing animation only. openInGame stays set until Update finds the dialog
    // inactive, so the bar remains while the dialog closes.
    if (engine::GameObject* dialog = mesSetting.Get()) FireTrigger(*dialog, "TriClose");
}

void TopMenuPannel::OnClickRateBtn() {
    PlayButtonSound();
    OpenPrepared<MessageRate>(rateBox, "rate");
    // The time is stored at the click, whatever the player then does in the dialog.
    SaveLoadData::SaveData(ProfileKeys::kTodayShowRate, std::to_string(Util::GetCurrentTimeStamp()), true);
    Modules::todayShowRate = true;
}

void TopMenuPannel::OnClickShareFacebookBtn() {
    PlayButtonSound();
    // Once the reward hero is owned the share dialog is no longer opened, and the click ends with
    // a log line.
    if (ShareRewardReceived()) {
        engine::log::Info("top bar: the share reward is owned; sharing at once waits for the social network");
        return;
    }
    OpenPrepared<MessageShareFB>(shareFBBox, "share");
}

void TopMenuPannel::OnClickInviteFacebookBtn() {
    PlayButtonSound();
    // The dialog opens only while there are invite coins left to earn.
    if (Modules::coinMaxInvite > 0) {
        OpenPrepared<MessageInviteFB>(inviteFBBox, "invite");
        return;
    }
    engine::log::Info("top bar: no invite coins left today; the invitation request waits for the social network");
}

void TopMenuPannel::ShowBarRows(const bool shown) {
    SetShown(title, shown);
    SetShown(down, shown);
}


void TopMenuPannel::OnShowQuitGamePanel() {
    engine::GameObject* box = quitGamePanel.Get();
    if (!box) {
        engine::log::Warn("top bar: no quit box in the scene");
        return;
    }
    // The texts are written before the box is activated, so it appears already in the player's
    // language.
    if (auto* panel = box->GetComponent<QuitGamePanel>()) panel->ShowQuitGame();
    box->SetActive(true);
    if (auto* animator = box->GetComponent<engine::Animator>()) animator->SetTrigger("TriOpen");
    engine::log::Info("dialog {} opened", box->name());
}

}  // namespace qv
