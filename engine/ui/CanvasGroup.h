#pragma once
// CanvasGroup: settings over a UI subtree. `alpha` multiplies the alpha of every graphic at and
// below its object (a dialog fades with its children; animator alpha keys drive it); with
// `interactable` off the widgets below take no click, press or selection; with `blocksRaycasts`
// off the graphics below are not hit at all, so a pointer passes through to what lies behind.
// Nested groups multiply their alphas and both flags must hold at every level, up to and
// including a group with `ignoreParentGroups`, which stops the walk. A disabled group counts for
// nothing.

#include "engine/animation/AlphaTarget.h"
#include "engine/core/World.h"

namespace engine {

class CanvasGroup final : public ComponentOf<CanvasGroup>, public AlphaTarget {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Clamped to 0..1; not-a-number reads as 0.
    void SetAlpha(float value) override;
    // The group fades as a whole: its alpha keys win over those of a graphic on the same object.
    int AlphaPriority() const override { return 1; }

    // What the groups at and above `object` make of it.
    static float AlphaAt(const GameObject& object);
    static bool InteractableAt(const GameObject& object);
    static bool BlocksRaycastsAt(const GameObject& object);
};

}  // namespace engine
