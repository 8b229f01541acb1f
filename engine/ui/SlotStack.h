#pragma once
// SlotStack: the container of cards that settle into slots (the run's power-up cards, the
// consumable buttons). Slot n lies in column n % columns; each column's cards rest one on another
// from `baseY` up, `rowHeight` apart, in slot order, the way they would settle under gravity: with
// `packed` off, a card rests at its own row (slot / columns) whatever lies below it.
// Positions are local positions (RectTransform::localPosition) in the container's units.

#include "engine/core/World.h"

#include <glm/vec2.hpp>

#include <vector>

namespace engine {

class CardSlot;

class SlotStack final : public ComponentOf<SlotStack> {
public:
    std::vector<float> columnX{-490.0f, 250.0f};
    float baseY = 0.0f;
    float rowHeight = 100.0f;
    bool packed = true;

    // Where `card` (a child of this object) comes to rest, counting the active cards beside it.
    glm::vec2 RestingPosition(const CardSlot& card) const;
};

}  // namespace engine
