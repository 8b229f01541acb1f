#pragma once
// ScrollRect: a list that scrolls its `content` inside its `viewport` (its own rectangle when not
// set; put a RectMask there so rows outside neither draw nor take clicks). Units are the content
// parent's (canvas units unless scaled); times are unscaled, so lists scroll in a paused game.
//
// Dragging moves the content with the pointer. Past the ends the content follows with a rubber
// band (Elastic: the further past, the less it follows) and springs back after release in about
// `elasticity` seconds; Clamped stops at the ends; Unrestricted lets it go anywhere. On release
// with `inertia` it glides on at the drag's velocity, which decays to `decelerationRate` of
// itself per second and stops below 1 unit per second.
//
// normalizedPosition: x 0 with the content's left edge at the viewport's, 1 at its right end;
// y 1 with the content's top at the viewport's top (a list at its start), 0 at its bottom end.
// onValueChanged carries it, raised once in each LateUpdate in which the content moved (by drag,
// glide, spring or code).

#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class ScrollRect final : public ComponentOf<ScrollRect>, public PointerHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    // Content units per second.
    glm::vec2 velocity{0.0f};

    glm::vec2 normalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);
    void SetHorizontalNormalizedPosition(float x);
    void SetVerticalNormalizedPosition(float y);
    // Brings `child` (any rectangle inside the content) to the viewport's top edge (left edge for a
    // list that scrolls only sideways), as far as the ends allow; stops any glide.
    void ScrollToChild(const RectTransform& child);
    void StopMovement() { velocity = glm::vec2(0.0f); }
    bool dragging() const { return isDragging; }

    UiEvent<glm::vec2>& onValueChanged() { return changed; }
    UiEvent<>& onBeginDrag() { return beganDrag; }
    UiEvent<>& onEndDrag() { return endedDrag; }

    int PointerInterests() const override { return kDrag; }
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;
    void DeclareRefs(RefVisitor& v) override { v(content, viewport, changed, beganDrag, endedDrag); }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    const RectTransform* ViewRect() const;
    // Canvas units per content unit (the content parent's scale).
    glm::vec2 ParentScale() const;
    // How far the content, moved by `delta`, must shift to sit inside its range; content units.
    glm::vec2 OffsetToRange(glm::vec2 delta) const;
    void SetContentPosition(glm::vec2 position);
    static float RubberDelta(float overStretch, float viewSize);

    bool isDragging = false;
    glm::vec2 pointerStart{0.0f};
    glm::vec2 contentStart{0.0f};
    glm::vec2 lastPosition{0.0f};
    glm::vec2 previousFramePosition{0.0f};
    UiEvent<glm::vec2> changed;
    UiEvent<> beganDrag;
    UiEvent<> endedDrag;
};

}  // namespace engine
