/*
 * Glides a card from where it is to the resting position its parent's SlotStack gives it. Update
 * asks for that position every frame and restarts the glide when it differs from the stored
 * target; otherwise it only advances the elapsed time. SnapToRest sets the same state as a
 * finished glide.
 */
#include "engine/ui/CardSlot.h"

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SlotStack.h"

#include <algorithm>

namespace engine {

namespace {
// Quadratic ease-out: fast at first, slowing into the slot. Kept here until the card glide moves
// onto engine/tween.
float EaseOutQuad(float t) { return 1.0f - (1.0f - t) * (1.0f - t); }

const SlotStack* StackOf(const CardSlot& card) {
    const Transform* parent = card.transform().parent();
    return parent ? parent->gameObject().GetComponent<SlotStack>() : nullptr;
}
}  // namespace

void CardSlot::SnapToRest() {
    const SlotStack* stack = StackOf(*this);
    RectTransform* rect = GetComponent<RectTransform>();
    if (!stack || !rect) return;
    // Start and target are set together, so later updates find no change and hold the card still.
    to = from = stack->RestingPosition(*this);
    rect->SetLocalPosition(to);
    elapsed = settleSeconds;
    hasTarget = true;
}

void CardSlot::Update() {
    const SlotStack* stack = StackOf(*this);
    RectTransform* rect = GetComponent<RectTransform>();
    if (!stack || !rect) {
        log::WarnOnce("card '" + name() + "' needs a RectTransform and a SlotStack on its parent");
        return;
    }
    const glm::vec2 rest = stack->RestingPosition(*this);
    if (!hasTarget || rest != to) {
        // Starts from the position shown now, so a change in mid-glide causes no jump.
        from = rect->localPosition();
        to = rest;
        elapsed = 0.0f;
        hasTarget = true;
    }
    elapsed = std::min(settleSeconds, elapsed + time().deltaTime);
    // A zero duration arrives at once instead of dividing by zero. Halfway through, t = 0.5 eases
    // to 0.75 of the distance.
    const float t = settleSeconds > 0.0f ? elapsed / settleSeconds : 1.0f;
    rect->SetLocalPosition(from + (to - from) * EaseOutQuad(t));
}

}  // namespace engine
