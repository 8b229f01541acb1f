/*
 * Computes where a card comes to rest from its slot number and, when packed, from the siblings
 * that share its column. Nothing is moved or stored here, so the answer reflects the children as
 * they are at the time of the call.
 */
#include "engine/ui/SlotStack.h"

#include "engine/ui/CardSlot.h"

namespace engine {

namespace {
// In C++ the remainder of a negative number is negative, so -1 % 2 gives -1; adding `columns`
// turns it into column 1.
int ColumnOf(int slot, int columns) { return ((slot % columns) + columns) % columns; }
}  // namespace

glm::vec2 SlotStack::RestingPosition(const CardSlot& card) const {
    const int columns = std::max(1, static_cast<int>(columnX.size()));
    // An empty columnX counts as one column at x 0, which also keeps the divisor from being zero.
    const int column = ColumnOf(card.slot, columns);
    int row = card.slot / columns;
    if (packed) {
        row = 0;
        const Transform& t = transform();
        for (int i = 0; i < t.childCount(); ++i) {
            const GameObject& sibling = t.GetChild(i)->gameObject();
            const CardSlot* other = sibling.GetComponent<CardSlot>();
            if (!other || other == &card || !sibling.activeSelf() || ColumnOf(other->slot, columns) != column) continue;
            // Equal slots are ordered by sibling index, so two such cards never share a row. With
            // two columns and cards in slots 0, 2 and 6, the last rests in row 2 when packed and
            // in row 3 otherwise.
            const bool below = other->slot < card.slot ||
                               (other->slot == card.slot && i < card.transform().GetSiblingIndex());
            if (below) ++row;
        }
    }
    const float x = columnX.empty() ? 0.0f : columnX[static_cast<std::size_t>(column)];
    return {x, baseY + rowHeight * static_cast<float>(row)};
}

}  // namespace engine
