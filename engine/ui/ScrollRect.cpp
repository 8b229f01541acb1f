/*
 * Moves the content's anchoredPosition in response to drags, to a per-frame glide or spring, and
 * to calls from code. The drag handlers place the content relative to where the press began, while
 * LateUpdate learns a velocity from that movement and uses it once the drag ends. Rectangles are
 * compared in canvas units but positions are kept in the content parent's units, so ParentScale
 * converts between the two. Each move ends in SetContentPosition, and LateUpdate later compares
 * positions to raise the change event.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/Mathf.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
struct Bounds {
    glm::vec2 min;
    glm::vec2 max;
    glm::vec2 size() const { return max - min; }
};

// The content's bounds, grown about its pivot to the viewport's size where it is smaller, so
// that a short list rests at its start instead of wandering.
Bounds ContentBounds(const RectTransform& content, const Rect& view) {
    const Rect r = content.canvasRect();
    Bounds b{r.min, r.max()};
    for (int axis = 0; axis < 2; ++axis) {
        // Content 150 tall in a view 400 tall has an excess of 250: min.y drops by 250 and the top
        // edge stays put.
        const float excess = view.size[axis] - r.size[axis];
        if (excess > 0.0f) {
            // A vertical list keeps its top at the top; a horizontal one its left at the left.
            b.min[axis] -= axis == 1 ? excess : 0.0f;
            b.max[axis] += axis == 1 ? 0.0f : excess;
        }
    }
    return b;
}
}  // namespace

const RectTransform* ScrollRect::ViewRect() const {
    if (const RectTransform* v = viewport.Get()) return v;
    return GetComponent<RectTransform>();
}

// Callers divide by this, so a missing parent rectangle or a zero scale counts as 1.
glm::vec2 ScrollRect::ParentScale() const {
    const RectTransform* c = content.Get();
    const Transform* parent = c ? c->transform().parent() : nullptr;
    const RectTransform* p = parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
    const glm::vec2 s = p ? p->ComputeFrame().scale : glm::vec2(1.0f);
    return {s.x == 0.0f ? 1.0f : s.x, s.y == 0.0f ? 1.0f : s.y};
}

// `delta` is in content units and is scaled to canvas units for the comparison; the result is
// scaled back. An axis that does not scroll gives 0, as does Unrestricted movement.
glm::vec2 ScrollRect::OffsetToRange(glm::vec2 delta) const {
    const RectTransform* c = content.Get();
    const RectTransform* v = ViewRect();
    if (!c || !v || movementType == MovementType::Unrestricted) return glm::vec2(0.0f);
    const Rect view = v->canvasRect();
    Bounds b = ContentBounds(*c, view);
    const glm::vec2 shift = delta * ParentScale();
    b.min += shift;
    b.max += shift;
    glm::vec2 offset(0.0f);
    if (horizontal) {
        // ContentBounds is at least as large as the view, so a gap at one edge means none at the
        // other, and one branch is enough.
        if (b.min.x > view.min.x) offset.x = view.min.x - b.min.x;
        else if (b.max.x < view.max().x) offset.x = view.max().x - b.max.x;
    }
    if (vertical) {
        if (b.max.y < view.max().y) offset.y = view.max().y - b.max.y;
        else if (b.min.y > view.min.y) offset.y = view.min.y - b.min.y;
    }
    return offset / ParentScale();
}

// The result keeps the sign of `overStretch` and stays below `viewSize` however far the pull. With
// a view of 400, a stretch of 100 gives (1 - 1 / 1.1375) * 400, about 48.
float ScrollRect::RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    return (1.0f - 1.0f / (std::abs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

// An axis that does not scroll keeps its present coordinate, so callers may compute both.
void ScrollRect::SetContentPosition(glm::vec2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    if (!horizontal) position.x = c->anchoredPosition.x;
    if (!vertical) position.y = c->anchoredPosition.y;
    c->anchoredPosition = position;
}

// Starting from the real position keeps the first LateUpdate from reporting a move that never
// happened.
void ScrollRect::Start() {
    if (const RectTransform* c = content.Get()) lastPosition = previousFramePosition = c->anchoredPosition;
}

void ScrollRect::OnBeginDrag(const PointerEvent& e) {
    const RectTransform* c = content.Get();
    if (!c) return;
    isDragging = true;
    pointerStart = e.pressPosition;  // the content follows the finger from where it went down
    contentStart = c->anchoredPosition;
    // Taking hold of a gliding list stops it; LateUpdate then builds a new velocity from the drag.
    velocity = glm::vec2(0.0f);
    beganDrag.Invoke();
}

void ScrollRect::OnDrag(const PointerEvent& e) {
    const RectTransform* c = content.Get();
    const RectTransform* v = ViewRect();
    if (!isDragging || !c || !v) return;
    const Canvas* canvas = c->rootCanvas();
    const float pixelsPerUnit = canvas ? canvas->scaleFactor() : 1.0f;
    // Screen pixels become canvas units, then content units: 30 pixels at a canvas scale of 2 and
    // a parent scale of 0.5 are 15 canvas units, or 30 content units.
    const glm::vec2 moved = (e.position - pointerStart) / pixelsPerUnit / ParentScale();
    glm::vec2 position = contentStart + moved;
    const glm::vec2 offset = OffsetToRange(position - c->anchoredPosition);
    // This puts the content exactly at its limit, which is all Clamped needs; Elastic then gives
    // back a reduced part of the overshoot below.
    position += offset;
    if (movementType == MovementType::Elastic) {
        const glm::vec2 viewSize = v->canvasRect().size / ParentScale();
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0.0f) position[axis] -= RubberDelta(offset[axis], viewSize[axis]);
        }
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEvent&) {
    if (!isDragging) return;
    isDragging = false;
    endedDrag.Invoke();
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    const float dt = time().unscaledDeltaTime;
    if (!c || dt <= 0.0f) return;
    const glm::vec2 offset = OffsetToRange(glm::vec2(0.0f));
    if (!isDragging && (offset != glm::vec2(0.0f) || velocity != glm::vec2(0.0f))) {
        glm::vec2 position = c->anchoredPosition;
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = velocity[axis];
                // The target is the nearest in-range position. `speed` starts as the glide's
                // velocity, so a list that runs past its end flows into the spring without a jerk.
                position[axis] = mathf::SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
                velocity[axis] = std::abs(speed) < 1.0f ? 0.0f : speed;
            } else if (inertia) {
                // Raising the rate to the power dt makes the decay independent of frame rate: at
                // 0.135, two steps of half a second each multiply by about 0.367, which together
                // give 0.135.
                velocity[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity[axis]) < 1.0f) velocity[axis] = 0.0f;
                position[axis] += velocity[axis] * dt;
            } else {
                velocity[axis] = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) position += OffsetToRange(position - c->anchoredPosition);
        SetContentPosition(position);
    }
    if (isDragging && inertia) {
        const glm::vec2 dragVelocity = (c->anchoredPosition - previousFramePosition) / dt;
        // The blend smooths out uneven pointer movement: a frame of 0.016 s takes in 16% of the
        // new speed, and one of 0.1 s or longer replaces the old value.
        velocity += (dragVelocity - velocity) * std::min(1.0f, dt * 10.0f);
    }
    previousFramePosition = c->anchoredPosition;
    if (c->anchoredPosition != lastPosition) {
        // Stored before the event is raised, so if a listener moves the content again, the next
        // LateUpdate still sees a difference and reports it.
        lastPosition = c->anchoredPosition;
        changed.Invoke(normalizedPosition());
    }
}

glm::vec2 ScrollRect::normalizedPosition() const {
    const RectTransform* c = content.Get();
    const RectTransform* v = ViewRect();
    if (!c || !v) return glm::vec2(0.0f);
    const Rect view = v->canvasRect();
    const Rect r = c->canvasRect();
    // An axis with no room to scroll keeps these values, which read as a list at its start.
    glm::vec2 out(0.0f, 1.0f);
    const glm::vec2 room = r.size - view.size;
    if (room.x > 0.0f) out.x = (view.min.x - r.min.x) / room.x;
    // Content 1000 tall in a view of 400 has room 600; with its bottom 150 below the view's, the
    // result is 0.25.
    if (room.y > 0.0f) out.y = (view.min.y - r.min.y) / room.y;
    return out;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    RectTransform* c = content.Get();
    const RectTransform* v = ViewRect();
    if (!c || !v) return;
    const Rect view = v->canvasRect();
    const Rect r = c->canvasRect();
    const glm::vec2 room = glm::max(r.size - view.size, glm::vec2(0.0f));
    // The inverse of normalizedPosition: it finds where the content's lower left corner must lie,
    // and the distance to it becomes the move.
    const glm::vec2 wantedMin = view.min - glm::clamp(position, 0.0f, 1.0f) * room;
    SetContentPosition(c->anchoredPosition + (wantedMin - r.min) / ParentScale());
    StopMovement();
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition().y}); }
void ScrollRect::SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }

void ScrollRect::ScrollToChild(const RectTransform& child) {
    RectTransform* c = content.Get();
    const RectTransform* v = ViewRect();
    if (!c || !v) return;
    const Rect view = v->canvasRect();
    const Rect target = child.canvasRect();
    glm::vec2 shift(0.0f);
    // A list that scrolls both ways is aligned vertically and keeps its x unless the range
    // correction shifts it.
    if (vertical) shift.y = view.max().y - target.max().y;
    else if (horizontal) shift.x = view.min.x - target.min.x;
    glm::vec2 position = c->anchoredPosition + shift / ParentScale();
    // A child near the end cannot reach the top edge without leaving a gap below the content, so
    // the move is cut short there.
    if (movementType != MovementType::Unrestricted) position += OffsetToRange(position - c->anchoredPosition);
    SetContentPosition(position);
    StopMovement();
}

}  // namespace engine
