/*
 * Runs the results page of a finished run from its opening to the way out. Init resets the texts
 * and the claim row, and the message table lets SetScore, SetCoin and ShowClaimBtn be called by
 * name after that. claimOpen guards the payment: a plain claim or a rewarded video closes it, and
 * both end in Claim, which pays and brings in the bottom row. A run without coins gets that row at
 * once. Coins, game type and status are shared through Modules, and the exits lead to the main
 * page, the tournament, the shop or a new run.
 */
#include "screens/GameOverManager.h"

#include "meta/ActiveExchangeHero.h"
#include "meta/PageShopItems.h"
#include "online/AdIronSourcesManager.h"
#include "online/TournamentView.h"
#include "run/CurvedController.h"
#include "screens/EffectUpScore.h"
#include "screens/GetItemsController.h"
#include "screens/PageMainGame.h"
#include "screens/SoundManager.h"
#include "state/AllLanguages.h"
#include "state/GameHost.h"
#include "state/ItemIds.h"
#include "state/Modules.h"
#include "state/PageLookup.h"
#include "state/SaveLoadData.h"
#include "state/Util.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/MessageTable.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

#include <cmath>
#include <string>
#include <vector>

namespace qv {
namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, const bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (engine::Text* t = text.Get()) t->text = std::move(value);
}

std::string Comma(const long long value) { return Util::ValueFormatComma(std::to_string(value)); }

void ClickSound() { Modules::PlayAudioClipFree(Modules::audioButton, false); }

// The banner of the ad service comes with its client; until then no banner is ever loaded, so
// there is nothing to hide.
void HideBanner() {}

// The count-up of a results number from 0, comma-grouped.
void CountUp(const engine::Ref<engine::Text>& text, const float to, const float from) {
    engine::Text* t = text.Get();
    EffectUpScore* effect = t ? t->gameObject().GetComponent<EffectUpScore>() : nullptr;
    if (effect) {
        // The comma flag also makes the effect respect `from`; with both flags off it would start
        // from the number the text shows.
        effect->StartEffect(to, false, from, true);
    } else if (t) {
        // A text without the effect component shows the final value straight away.
        t->text = Comma(static_cast<long long>(to));
    }
}

void SaveInt(const char* key, const int value) { SaveLoadData::SaveData(key, std::to_string(value), true); }

}  // namespace

const engine::MessageTable* GameOverManager::Messages() const {
    static const auto table = engine::MessageTable::Of<GameOverManager>({
        {"SetScore", &GameOverManager::SetScore},
        {"SetCoin", &GameOverManager::SetCoin},
        {"ShowClaimBtn", &GameOverManager::ShowClaimBtn},
        {"FadeInOver", &GameOverManager::FadeInOver},
        {"OnClickClaimBtn", &GameOverManager::OnClickClaimBtn},
        {"OnClickDoubleClaimBtn", &GameOverManager::OnClickDoubleClaimBtn},
        {"OnClickBackBtn", &GameOverManager::OnClickBackBtn},
        {"OnClickReplayBtn", &GameOverManager::OnClickReplayBtn},
        {"OnClickUpgradeBtn", &GameOverManager::OnClickUpgradeBtn},
    });
    return &table;
}

void GameOverManager::Init() {
    ++calls;
    Modules::usePitCar = false;
    // A delayed ShowBtn left over from an earlier opening would otherwise reveal the claim button
    // too soon in this one.
    CancelInvoke(&GameOverManager::ShowBtn);
    // While a rewarded video is ready the plain claim button starts hidden, and ShowClaimBtn
    // brings it in later; without a video it is there from the start.
    SetShown(claimBtn, !AdIronSourcesManager::RewardedReady());
    hasFadeIn = false;
    SetText(score, "0");
    SetText(coin, "0");
    if (engine::RectTransform* panel = information.Get()) panel->anchoredPosition.y = noBannerPosY;
    if (CurvedController* curved = CurvedController::Instance()) curved->ResetCurved();

    SetShown(get, true);
    SetShown(bottom, false);
    claimOpen = Modules::coinPlayer > 0;
    if (engine::Text* label = btnCoinGetTxt.Get()) {
        label->text = AllLanguages::Text("receive", Modules::indexLanguage);
        label->font = AllLanguages::FontA(Modules::indexLanguage);
    }
    SetText(btnCoinTxt, Comma(Modules::coinPlayer));
    SetText(btnDoubleCoinTxt, Comma(2LL * Modules::coinPlayer));
    if (VideoButton* video = videoButton.Get()) {
        video->offered = true;
        video->Refresh();
    }
    // The claim row is skipped, so the player can leave at once.
    if (!claimOpen) {  // nothing to claim
        SetShown(get, false);
        ShowBottom();
    }
    UpdateRedDot();
    if (engine::GameObject* restart = effect.Get()) {
        // Switching off and on again activates the effect anew even when it was still on from the
        // previous opening.
        restart->SetActive(false);
        restart->SetActive(true);
    }
    Modules::PlayAudioClipFree(Modules::loseSound, false);
    engine::log::Info("results: score {}, coins {}", static_cast<long long>(std::trunc(Modules::scorePlayer)),
                      Modules::coinPlayer);
}

// The fraction is dropped, not rounded: 1234.9 counts up to 1,234, the same figure the log gives.
void GameOverManager::SetScore() { CountUp(score, std::trunc(Modules::scorePlayer), 0.0f); }

void GameOverManager::SetCoin() { CountUp(coin, static_cast<float>(Modules::coinPlayer), 0.0f); }

void GameOverManager::ShowClaimBtn() { Invoke(&GameOverManager::ShowBtn, 1.5f); }

void GameOverManager::ShowBtn() { SetShown(claimBtn, true); }

// The claim is closed before paying, so a second tap does nothing.
void GameOverManager::OnClickClaimBtn(const bool beDouble) {
    if (!claimOpen) return;
    claimOpen = false;
    Claim(beDouble);
}

// Does not look at claimOpen itself; both paths to it clear the flag first. Only a normal game
// adds to the total: 120 coins add 120, or 240 when doubled. Other game types just move on to the
// bottom row.
void GameOverManager::Claim(const bool beDouble) {
    const int runCoins = Modules::coinPlayer;
    if (Modules::gameType == GameType::Normal) {
        if (beDouble) {
            Modules::totalCoin += 2 * runCoins;
            // The shown number continues from the single amount, for example from 120 to 240.
            CountUp(coin, 2.0f * static_cast<float>(runCoins), static_cast<float>(runCoins));
        } else {
            ClickSound();
            Modules::totalCoin += runCoins;
        }
        Modules::SaveCoin();
        engine::log::Info("results: {} coins claimed", beDouble ? 2 * runCoins : runCoins);
    }
    SetShown(get, false);
    ShowBottom();
    // Asked again because the total may just have grown enough for an upgrade.
    UpdateRedDot();
    // The claim sound and the flying coins belong to the plain claim only.
    if (beDouble) return;
    Modules::PlayAudioClipFree(Modules::overClaimCoin, false);
    const engine::GameObject* from = claimBtn.Get();
    FlyCoins(kFlyCoins, from ? from->transform().position() : transform().position());
}

// claimOpen stays true while the video is requested, so a refused or failed video leaves the claim
// available.
void GameOverManager::OnClickDoubleClaimBtn() {
    ClickSound();
    VideoButton* video = videoButton.Get();
    if (!claimOpen || !video) return;
    // The answer may come after the page is gone, so the callback holds a reference and checks it
    // instead of using `this`.
    engine::Ref<GameOverManager> self = this;
    video->Request("NormalGameOverDoubleCoin", [self](const bool rewarded) {
        if (GameOverManager* page = self.Get()) page->AnswerDoubleVideo(rewarded);
    });
}

void GameOverManager::AnswerDoubleVideo(const bool rewarded) {
    // A plain claim made while the video played has already paid for this opening.
    if (!rewarded || !claimOpen || Modules::gameType != GameType::Normal) return;
    // Closed before the pop-up is shown, so a plain claim cannot pay as well while the pay-out is
    // pending.
    claimOpen = false;
    SetShown(get, false);
    // Only the amount to display; the coins themselves are added by Claim(true), which works out
    // the same double.
    const std::vector<Award> awards{{ItemIds::kCoin, ItemIds::kCoin, 2 * Modules::coinPlayer}};
    engine::Ref<GameOverManager> self = this;
    const auto payOut = [self] {
        if (GameOverManager* page = self.Get()) page->Claim(true);
    };
    engine::GameObject* popUpRoot = Modules::containGetItem.Get();
    if (popUpRoot) popUpRoot->SetActive(true);
    if (auto* popUp = popUpRoot ? popUpRoot->GetComponentInChildren<GetItemsController>(true) : nullptr) {
        popUp->ShowItems(awards, payOut, false);
    } else {
        engine::log::Warn("results: no reward pop-up in the scene; the double coins are paid at once");
        payOut();
    }
}

// Brings in the row of exits and plays its entrance when it has an animator.
void GameOverManager::ShowBottom() {
    engine::GameObject* row = bottom.Get();
    if (!row) return;
    row->SetActive(true);
    if (auto* animator = row->GetComponent<engine::Animator>()) animator->SetTrigger("In");
}

void GameOverManager::UpdateRedDot() { SetShown(redDot, Modules::CheckCanUpgradeItem()); }

void GameOverManager::FlyCoins(const int count, const glm::vec3& from) {
    const engine::GameObject* prefab = flyCoinPrefab.Get();
    engine::Transform* parent = coinParent.Get();
    // Claim has already added and saved the coins, so leaving out the flight loses nothing but the
    // effect.
    if (!prefab || !parent) return;
    const engine::Transform* target = disPos.Get();
    // Start and target carry the same -10 in z, so the offset holds for the whole flight. Without
    // disPos the coins only draw together at their starting point.
    const glm::vec3 to = (target ? target->position() : from) + glm::vec3(0.0f, 0.0f, -10.0f);
    engine::Random& random = GameHost::Random();
    auto& tweens = engine::Tweens::Of(world());
    for (int i = 0; i < count; ++i) {
        engine::GameObject& flyCoin = world().Instantiate(*prefab, parent);
        flyCoin.transform().SetPosition(from + glm::vec3(random.Range(-0.3f, 0.3f), random.Range(-0.3f, 0.3f), -10.0f));
        flyCoin.SetActive(true);
        engine::Ref<engine::GameObject> coinRef = &flyCoin;
        engine::Ref<GameOverManager> self = this;
        tweens.MoveTo(flyCoin, to,
                      {.time = 0.3f,
                       .speed = 10.0f,
                       .delay = random.Range(0.05f, 0.15f),
                       .ease = engine::Ease::InOutQuart,
                       .onComplete =
                               [self, coinRef] {
                                   // Either the page or the coin may be gone when the flight ends,
                                   // so both are checked before the coin is destroyed.
                                   GameOverManager* page = self.Get();
                                   engine::GameObject* flown = coinRef.Get();
                                   if (page && flown) page->OnHideFly(*flown);
                               },
                       .owner = this});
    }
}

void GameOverManager::OnHideFly(engine::GameObject& flyCoin) { world().Destroy(flyCoin); }

// A ranked game returns to the tournament page and stops there, without resetting the run. Other
// games, and a ranked one whose tournament page is not found, go on to the main page.
void GameOverManager::OnClickBackBtn() {
    HideBanner();
    ClickSound();
    gameObject().SetActive(false);
    if (Modules::gameType == GameType::Rank) {
        engine::GameObject* tournament = Modules::containTournament.Get();
        if (tournament) tournament->SetActive(true);
        if (auto* view = tournament ? tournament->GetComponentInChildren<TournamentView>(true) : nullptr) {
            view->CallStart(0);
            return;
        }
        engine::log::Warn("results: no tournament page in the scene; back to the main page");
    }
    if (engine::GameObject* main = Modules::containMainGame.Get()) main->SetActive(true);
    // Only a run that is still over is reset; in any other state the main page is just shown.
    if (Modules::statusGame != StatusGame::over) return;
    if (PageMainGame* page = PageMainGame::FindRunPage()) page->ResetGame(true, 0);
}

// May put the hero offer in front of the new run; when no offer is due, or its pop-up is not
// found, the replay starts directly.
void GameOverManager::OnClickReplayBtn() {
    HideBanner();
    ClickSound();
    if (!Modules::CheckCanTryHero()) {
        Replay();
        return;
    }
    engine::GameObject* popUpRoot = Modules::containHeroActive.Get();
    auto* offer = popUpRoot ? popUpRoot->GetComponentInChildren<ActiveExchangeHero>(true) : nullptr;
    if (!offer) {
        engine::log::Warn("results: no free hero try offer in the scene; the replay starts");
        Replay();
        return;
    }
    popUpRoot->SetActive(true);
    engine::Ref<GameOverManager> self = this;
    // Moves on to the next entry of gameCountList and wraps at its end: with 3 entries tryCount
    // goes 0, 1, 2, 0. The counters are updated and saved even if the page is gone; only the
    // replay needs it.
    const auto closed = [self] {
        Modules::tryCount += 1;
        if (Modules::tryCount >= static_cast<int>(Modules::gameCountList.size())) Modules::tryCount = 0;
        Modules::currentGameCount = 0;
        SaveInt("gameCount", Modules::currentGameCount);
        SaveInt("tryCount", Modules::tryCount);
        Modules::randomHero = -1;
        SaveLoadData::SaveData("randomHero", "", true);
        if (GameOverManager* page = self.Get()) page->Replay();
    };
    // Hides the results without calling Replay, unlike the callback above.
    const auto tryStarted = [self] {
        if (GameOverManager* page = self.Get()) page->gameObject().SetActive(false);
    };
    offer->CallStart(closed, tryStarted);
}

void GameOverManager::Replay() {
    if (engine::GameObject* main = Modules::containMainGame.Get()) main->SetActive(true);
    gameObject().SetActive(false);
    PageMainGame* page = PageMainGame::FindRunPage();
    if (!page) {
        engine::log::Warn("results: no main page to replay on");
        return;
    }
    // The finished run has to be reset before play is clicked. The false here sets this reset
    // apart from the one on the way back to the main page, which passes true.
    if (Modules::statusGame == StatusGame::over) page->ResetGame(false, 0);
    page->ClickPlayGame(true);
}

void GameOverManager::OnClickUpgradeBtn() {
    HideBanner();
    ClickSound();
    gameObject().SetActive(false);
    engine::GameObject* shopRoot = Modules::containShopItem.Get();
    if (shopRoot) shopRoot->SetActive(true);
    if (SoundManager* music = SoundManager::Instance()) music->PauseBgm();
    if (auto* shop = PageLookup::Find<PageShopItems>(shopRoot, PageLookup::kMainCamera)) {
        shop->CallStart(1);
    } else {
        engine::log::Warn("results: no shop page in the scene; back to the main page");
        // The results page is already hidden by now, so the main page is shown in place of the
        // shop.
        if (engine::GameObject* main = Modules::containMainGame.Get()) main->SetActive(true);
    }
}

}  // namespace qv
