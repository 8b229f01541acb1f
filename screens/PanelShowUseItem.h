#pragma once
// The timer card of one running power-up, a child of Modules::containMesItems. It counts its
// time down each physics step (jetpack and hoverbike cards always, the others only in play and
// while no flight is on), empties its segmented bar from the last segment, and when its time is
// used up closes ("TriClose") and goes 0.3 s later, the cards above it in its column moving down
// one row. When the run is over it goes at once, ending nothing.
//
// When a card goes with handleContent set it ends its power-up on the running hero (sneakers,
// magnet, score multiplier, hoverboard); jetpack and hoverbike cards only go, the hero's fall
// ends those flights.

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "state/TypeItems.h"

#include <glm/vec2.hpp>

#include <vector>

namespace qv {

class PanelShowUseItem final : public engine::ComponentOf<PanelShowUseItem> {
public:
    TypeItems codeItemNow = TypeItems::coin;

    // Ends the card at its next physics step; with true the removal of its kind still runs.
    void RemovePanel(bool handleContentInput) {
        removeAsked = true;
        removeRunsCallback = handleContentInput;
        handleContent = handleContentInput;
        runTimeCool = totalTime;
    }

    bool removeAsked = false;
    bool removeRunsCallback = false;

    // ---- slot, duration and count-down (PanelShowUseItem.cpp)
    // Even slots form the left column, odd the right; the row is slot / 2.
    int numberSlot = 0;
    glm::vec2 timeUseItem{0.0f, 0.0f};  // duration range in seconds
    int totalTime = 0;                  // duration in physics steps
    int runTimeCool = 0;                // physics steps elapsed
    bool handleContent = true;          // whether the card's end ends the power-up on the hero
    std::vector<engine::Ref<engine::Image>> progressList;  // the bar's segments, "RunTime"'s children
    bool endedPowerUp = false;          // the card went with handleContent set

    // Stores the range, draws a whole number of seconds within it (the world's random source)
    // and restarts the count: totalTime is those seconds in physics steps, rounded up. A card
    // that was closing stays and closes at its new end.
    void ResetTime(float min, float max);
    // Segment i of n is full above (i + 1) / n, empty at or below i / n, and in between filled
    // by (percent - i / n) x n.
    void SetProgress(float percent);
    void DestroyPanel();

    void Start() override;
    void FixedUpdate() override;
    void DeclareRefs(engine::RefVisitor& v) override { v(progressList); }

    // ---- the hero's removal at the card's end (PanelShowUseItem_Hero.cpp)
    // The removal of codeItemNow on the HeroController of Modules::mainCharacter: sneaker
    // RemovePowerItem, magnet RemoveMagnetItem(true), xpoint RemoveXPointItem, hoverboard
    // RemoveSkisItem(true); nothing for other kinds or without a hero.
    void EndPowerUpOnHero() const;
    // ---- end of the hero's removal at the card's end

private:
    bool CountsNow() const;
    bool closing = false;
    // ---- end of slot, duration and count-down
};

}  // namespace qv
