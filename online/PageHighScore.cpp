#include "online/PageHighScore.h"

#include "run/CharacterCloth.h"
#include "run/ShadowFixed.h"
#include "state/Modules.h"

#include "engine/core/Log.h"

#include <cmath>

namespace qv {

void PageHighScore::CallStart() {
    ++calls;
    scoreShow = Modules::gameType == GameType::Rank
                    ? static_cast<int>(Modules::scorePlayer) + 2 * Modules::coinPlayer
                    : static_cast<int>(std::floor(Modules::totalScore));
    if (Modules::containTopMenu) Modules::containTopMenu->SetActive(false);
    RemoveHero();
    ShowHero(Modules::videoTryHero != 0 ? Modules::videoTryHero : Modules::currentUseCloth);
}

void PageHighScore::RemoveHero() {
    if (!heroShow) return;
    // The shadow instance sits under a page root, not under the hero: it goes first.
    if (auto* shadow = heroShow->GetComponentInChildren<ShadowFixed>(true)) shadow->RemoveShadow();
    world().Destroy(*heroShow);
    heroShow = nullptr;
}

void PageHighScore::ShowHero(int clothId) {
    for (const CharacterCloth& cloth : Modules::listHeroCloth) {
        if (cloth.id != clothId || !cloth.model) continue;
        engine::Transform& parent = parentHero ? *parentHero : transform();
        engine::GameObject& hero = world().Instantiate(*cloth.model, &parent);
        hero.SetActive(true);
        heroShow = hero;
        return;
    }
    engine::log::Warn("new-high-score page: cloth {} has no hero model; no hero is shown", clothId);
}

}  // namespace qv
