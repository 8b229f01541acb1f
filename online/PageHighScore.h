#pragma once
// The new-high-score page, on the child "MainCamera" of Modules::containHighScore. CallStart
// sets it up: the title and "tap to continue" in the player's language, the new value counting up
// from 0 (a ranked run's score plus twice its coins, else the best score), the top menu hidden,
// and the hero the player tries (videoTryHero) or wears (currentUseCloth) walking from
// pointBeginHero to pointShowHero; the previous one is destroyed together with its blob shadow,
// which lives outside the hero. A tap, or the back key, goes on to the results page of the run's
// kind. The score uploads and the daily share reward come with the online pages.

#include "engine/core/World.h"
#include "engine/ui/Text.h"

#include <glm/vec3.hpp>

namespace engine {
class MessageTable;
}

namespace qv {

class PageHighScore final : public engine::ComponentOf<PageHighScore> {
public:
    engine::Ref<engine::Text> textHighScore;  // with an EffectUpScore
    engine::Ref<engine::Text> textTitleHighScore;
    engine::Ref<engine::Text> textTapToContinue;
    glm::vec3 pointBeginHero{0.0f};  // world positions of the hero's walk
    glm::vec3 pointShowHero{0.0f};
    glm::vec3 angleBeginHero{0.0f};  // Euler angles of the hero, degrees
    float speedMove = 3.0f;          // units per second
    // Where the page's hero stands (scene-set); the page's own object when unset.
    engine::Ref<engine::Transform> parentHero;
    // The hero the page shows, made by CallStart.
    engine::Ref<engine::GameObject> heroShow;
    bool moveOver = false;  // the hero has arrived
    // The new value, truncated to a whole number (what is uploaded); the count-up shows it
    // rounded from its unrounded value.
    int scoreShow = 0;
    int calls = 0;

    void DeclareRefs(engine::RefVisitor& v) override {
        ENGINE_FIELDS(v, textHighScore, textTitleHighScore, textTapToContinue, pointBeginHero, pointShowHero,
                      angleBeginHero, speedMove, parentHero, heroShow, scoreShow);
    }
    const engine::MessageTable* Messages() const override;

    void CallStart();
    void TapToContinue();
    // Each frame while a hero is shown: its walk, and the back key.
    void Update() override;

private:
    void SetTexts();
    void RemoveHero();
    void ShowHero(int clothId);
    void MovePageOver();
};

}  // namespace qv
