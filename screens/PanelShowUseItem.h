#pragma once
// The timer card of one running power-up. For now it holds its kind, its slot, its duration and
// whether it was ended early; the count-down and the end of the power-up on the hero come with
// the screens and the hero.

#include "engine/core/World.h"
#include "state/TypeItems.h"

#include <glm/vec2.hpp>

namespace qv {

class PanelShowUseItem final : public engine::ComponentOf<PanelShowUseItem> {
public:
    TypeItems codeItemNow = TypeItems::coin;

    // Ends the card at its next physics step; with true the removal of its kind still runs.
    void RemovePanel(bool handleContentInput) {
        removeAsked = true;
        removeRunsCallback = handleContentInput;
    }

    bool removeAsked = false;
    bool removeRunsCallback = false;

    // ---- slot and duration (PanelShowUseItem.cpp)
    // Even slots form the left column, odd the right; the row is slot / 2.
    int numberSlot = 0;
    glm::vec2 timeUseItem{0.0f, 0.0f};  // duration range in seconds
    int totalTime = 0;                  // duration in physics steps
    int runTimeCool = 0;                // physics steps elapsed

    // Stores the range, draws a whole number of seconds within it (the world's random source)
    // and restarts the count: totalTime is those seconds in physics steps, rounded up.
    void ResetTime(float min, float max);
    // ---- end of slot and duration
};

}  // namespace qv
