/*
 * Runs the page shown between a run with a new high score and its results page. CallStart works
 * out the value, fills the texts and replaces the hero; Update then moves that hero a step each
 * frame. A tap, arriving by message, and the back key both end in TapToContinue, which passes on
 * to MovePageOver. `heroShow` ties these together: while it is empty Update returns at once, so
 * neither the walk nor the back key runs and the tap is the way on.
 */
#include "online/PageHighScore.h"

#include "run/CharacterCloth.h"
#include "run/HeroController.h"
#include "run/ShadowFixed.h"
#include "screens/EffectUpScore.h"
#include "screens/ForestOverManager.h"
#include "screens/GameOverManager.h"
#include "state/AllLanguages.h"
#include "state/Modules.h"
#include "state/Util.h"

#include "engine/core/Log.h"
#include "engine/core/MessageTable.h"
#include "engine/input/Input.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <string>

namespace qv {
namespace {

void SetLanguageText(const engine::Ref<engine::Text>& text, const char* key) {
    engine::Text* t = text.Get();
    if (!t) return;
    t->text = AllLanguages::Text(key, Modules::indexLanguage);
    t->font = AllLanguages::FontA(Modules::indexLanguage);
}

void OpenPage(const engine::Ref<engine::GameObject>& to) {
    if (engine::GameObject* page = to.Get()) {
        page->SetActive(true);
        engine::log::Info("page {} opened", page->name());
    }
}

}  // namespace

const engine::MessageTable* PageHighScore::Messages() const {
    // The table is static, so it is built once and the returned pointer stays valid. The quoted
    // name is what a sender must use, so it cannot be changed on its own.
    static const auto table = engine::MessageTable::Of<PageHighScore>({
        {"TapToContinue", &PageHighScore::TapToContinue},
    });
    return &table;
}

void PageHighScore::CallStart() {
    ++calls;
    if (Modules::containTopMenu) Modules::containTopMenu->SetActive(false);
    SetTexts();
    // A ranked run of 120.5 points with 10 coins gives 120.5 + 20 = 140.5, and `scoreShow` becomes
    // 140. For other runs a best score of 987.6 is cut to 987 here already.
    const float newValue = Modules::gameType == GameType::Rank
                                   ? Modules::scorePlayer + 2.0f * static_cast<float>(Modules::coinPlayer)
                                   : std::trunc(Modules::totalScore);
    scoreShow = static_cast<int>(std::trunc(newValue));
    engine::Text* number = textHighScore.Get();
    if (auto* effect = number ? number->gameObject().GetComponent<EffectUpScore>() : nullptr) {
        // With an EffectUpScore on the text, the effect takes over the display; otherwise the
        // number is written at once, rounded and with commas.
        effect->StartEffect(newValue, false, 0.0f, true);
    } else if (number) {
        number->text = Util::ValueFormatComma(std::to_string(static_cast<long long>(std::round(newValue))));
    }
    // The old hero must go first, because ShowHero overwrites `heroShow` and would leave the old
    // object in the scene with nothing pointing to it.
    RemoveHero();
    // A `videoTryHero` of 0 means no hero is being tried, so the worn cloth is used.
    ShowHero(Modules::videoTryHero != 0 ? Modules::videoTryHero : Modules::currentUseCloth);
    engine::log::Info("new high score {}", scoreShow);
}

void PageHighScore::SetTexts() {
    SetLanguageText(textTitleHighScore, "otherNewHighScore");
    SetLanguageText(textTapToContinue, "otherTapContinue");
}

void PageHighScore::RemoveHero() {
    if (!heroShow) return;
    // The shadow instance sits under a page root, not under the hero: it goes first.
    if (auto* shadow = heroShow->GetComponentInChildren<ShadowFixed>(true)) shadow->RemoveShadow();
    world().Destroy(*heroShow);
    heroShow = nullptr;
}

void PageHighScore::ShowHero(const int clothId) {
    for (const CharacterCloth& cloth : Modules::listHeroCloth) {
        // An entry with the right id but no model is passed over and the search goes on; the first
        // one with a model is used.
        if (cloth.id != clothId || !cloth.model) continue;
        engine::Transform& parent = parentHero ? *parentHero : transform();
        engine::GameObject& hero = world().Instantiate(*cloth.model, &parent);
        hero.transform().SetPosition(pointBeginHero);
        // The angles are kept in degrees, while glm builds the quaternion from radians.
        hero.transform().SetRotation(glm::quat(glm::radians(angleBeginHero)));
        hero.SetActive(true);
        if (auto* controller = hero.GetComponent<HeroController>()) {
            controller->SetupShowMenu(1);
            controller->CallAniMenu(controller->aniRunNormal, 1.0f, true);
        }
        heroShow = hero;
        // Reset for the new hero, so that its arrival is logged again.
        moveOver = false;
        return;
    }
    engine::log::Warn("new-high-score page: cloth {} has no hero model; no hero is shown", clothId);
}

void PageHighScore::Update() {
    engine::GameObject* hero = heroShow.Get();
    if (!hero) return;
    const glm::vec3 at = hero->transform().position();
    const glm::vec3 toGo = pointShowHero - at;
    const float step = speedMove * world().time().deltaTime;
    const float distance = glm::length(toGo);
    // Placing the hero exactly on the point when it is within one step prevents overshooting: at
    // speed 3 and a frame of 0.02 s the step is 0.06, so a hero 0.05 away is set in place. It also
    // catches a distance of 0, which the other branch would divide by.
    if (distance <= step) {
        hero->transform().SetPosition(pointShowHero);
        // This branch is taken again on each frame after the arrival, and the flag keeps the log
        // to one line.
        if (!moveOver) engine::log::Info("new-high-score hero in place");
        moveOver = true;
    } else {
        hero->transform().SetPosition(at + toGo / distance * step);
    }
    const engine::Input* input = world().GetService<engine::Input>();
    if (input && input->GetKeyDown(engine::KeyCode::Back)) TapToContinue();
}

void PageHighScore::TapToContinue() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    MovePageOver();
}

void PageHighScore::MovePageOver() {
    const bool ranked = Modules::gameType == GameType::Rank;
    // The results page is activated before its manager is started below. OpenPage does nothing
    // when the page is missing, which is why `next` is tested separately.
    OpenPage(ranked ? Modules::containForestOver : Modules::containGameOver);
    if (engine::GameObject* own = Modules::containHighScore.Get()) own->SetActive(false);
    engine::GameObject* next = (ranked ? Modules::containForestOver : Modules::containGameOver).Get();
    if (!next) {
        engine::log::Warn("new-high-score page: no results page in the scene");
        return;
    }
    if (ranked) {
        if (auto* over = next->GetComponentInChildren<ForestOverManager>(true)) over->CallStart();
    } else if (auto* over = next->GetComponentInChildren<GameOverManager>(true)) {
        over->Init();
    }
}

}  // namespace qv
