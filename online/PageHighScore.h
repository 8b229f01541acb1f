#pragma once
// The new-high-score page. CallStart sets it up: the number it counts up to (a ranked run's score
// plus twice its coins, else the best score), the top menu hidden, and the hero shown on the page
// replaced by the one the player tries (videoTryHero) or wears (currentUseCloth), the previous
// one destroyed together with its blob shadow, which lives outside the hero. The count-up and the
// uploads of the score come with the online pages.

#include "engine/core/World.h"

namespace qv {

class PageHighScore final : public engine::ComponentOf<PageHighScore> {
public:
    // Where the page's hero stands (scene-set); the page's own object when unset.
    engine::Ref<engine::Transform> parentHero;
    // The hero the page shows, made by CallStart.
    engine::Ref<engine::GameObject> heroShow;
    // The score the page counts up to.
    int scoreShow = 0;
    int calls = 0;

    void DeclareRefs(engine::RefVisitor& v) override { ENGINE_FIELDS(v, parentHero, heroShow, scoreShow); }

    void CallStart();

private:
    void RemoveHero();
    void ShowHero(int clothId);
};

}  // namespace qv
