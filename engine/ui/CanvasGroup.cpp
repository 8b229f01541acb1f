/*
 * Combines the settings of the canvas groups over an object by walking from it to the root. The
 * three queries share that walk and pass it a visitor: alpha multiplies through every group
 * reached, while the two flags stop at the first group that turns them off.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Calls `visit` with each enabled group from `object` up, stopping after one that ignores its
// parents; `visit` returns false to stop early.
template <class Visit>
void ForEachGroupUp(const GameObject& object, Visit visit) {
    // The object's own groups are included. With none on the path, alpha stays 1 and both flags
    // stay true.
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        for (const CanvasGroup* group : t->gameObject().GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            if (!visit(*group) || group->ignoreParentGroups) return;
        }
    }
}

// Not-a-number is tested first because a clamp compares, and comparisons with it are false.
float Clamped(float value) { return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }
}  // namespace

void CanvasGroup::SetAlpha(float value) { alpha = Clamped(value); }

float CanvasGroup::AlphaAt(const GameObject& object) {
    float product = 1.0f;
    ForEachGroupUp(object, [&](const CanvasGroup& g) {
        product *= Clamped(g.alpha);
        return true;
    });
    return product;
}

bool CanvasGroup::InteractableAt(const GameObject& object) {
    bool all = true;
    // The assignment's value is also the answer to the walk, so the first false ends it and stays
    // the result.
    ForEachGroupUp(object, [&](const CanvasGroup& g) { return all = g.interactable; });
    return all;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
    bool all = true;
    ForEachGroupUp(object, [&](const CanvasGroup& g) { return all = g.blocksRaycasts; });
    return all;
}

}  // namespace engine
