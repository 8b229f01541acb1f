#pragma once
// CardSlot: a card of a SlotStack (its parent). Each frame it works out where it rests and glides
// there over `settleSeconds` of scaled time (so cards stand still in a paused run), starting again
// from where it is whenever the resting place changes (a card below it left). The glide is a
// short ease-out of its own (see CardSlot.cpp), to move onto the engine's tweens once they exist.

#include "engine/core/World.h"

#include <glm/vec2.hpp>

namespace engine {

class CardSlot final : public ComponentOf<CardSlot> {
public:
    int slot = 0;
    float settleSeconds = 0.25f;

    bool settled() const { return hasTarget && elapsed >= settleSeconds; }
    glm::vec2 target() const { return to; }
    // Puts the card at its resting place at once.
    void SnapToRest();

protected:
    void Update() override;

private:
    glm::vec2 from{0.0f};
    glm::vec2 to{0.0f};
    float elapsed = 0.0f;
    bool hasTarget = false;
};

}  // namespace engine
