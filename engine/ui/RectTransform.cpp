/*
 * Works out where a UI rectangle lies by recursing up the parents until the root canvas, or a
 * parent without a RectTransform, ends the chain. Each level yields a Frame, from which sizes,
 * bounds, hit tests and point conversions are derived. Points move between own units about the
 * pivot, canvas units and screen pixels, the last step being the canvas's. Each query repeats the
 * walk, so code that needs several answers at once should keep one Frame.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
const RectTransform* ParentRect(const Transform& t) {
    const Transform* parent = t.parent();
    return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

glm::vec2 Turned(glm::vec2 v, float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// The turn of a rotation about the screen's axis: where it takes the x axis. Exact for the z
// rotations UI uses.
float ZTurnOf(const glm::quat& rotation) {
    const glm::vec3 x = rotation * glm::vec3(1.0f, 0.0f, 0.0f);
    // A quarter turn about y leaves the x axis no direction on the screen; zero is used then
    // instead of an angle made from rounding noise.
    return std::abs(x.x) < 1e-7f && std::abs(x.y) < 1e-7f ? 0.0f : std::atan2(x.y, x.x);
}
}  // namespace

glm::vec2 RectTransform::Frame::ToCanvas(glm::vec2 local) const { return pivotInCanvas + Turned(scale * local, turn); }

std::optional<glm::vec2> RectTransform::Frame::FromCanvas(glm::vec2 canvasPoint) const {
    if (scale.x == 0.0f || scale.y == 0.0f) return std::nullopt;
    // Undoes ToCanvas in reverse order: shift, turn back, unscale. With the pivot at (100, 100),
    // scale 2 and no turn, canvas point (120, 100) becomes (10, 0).
    return Turned(canvasPoint - pivotInCanvas, -turn) / scale;
}

std::array<glm::vec2, 4> RectTransform::Frame::CanvasCorners() const {
    const glm::vec2 lo = -pivot * size;
    const glm::vec2 hi = lo + size;
    return {ToCanvas(lo), ToCanvas({lo.x, hi.y}), ToCanvas(hi), ToCanvas({hi.x, lo.y})};
}

Rect RectTransform::Frame::canvasRect() const {
    if (turn == 0.0f) return unturnedCanvasRect();
    const auto corners = CanvasCorners();
    glm::vec2 lo = corners[0];
    glm::vec2 hi = corners[0];
    for (const glm::vec2& c : corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    return Rect::FromMinMax(lo, hi);
}

Canvas* RectTransform::rootCanvas() const {
    Canvas* found = nullptr;
    for (const Transform* t = &transform(); t; t = t->parent()) {
        // Overwritten on the way up, so the outermost canvas wins over nested ones.
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) found = c;
    }
    return found;
}

const Canvas* RectTransform::OwnRootCanvas() const {
    const Canvas* canvas = GetComponent<Canvas>();
    return canvas && canvas->isRootCanvas() ? canvas : nullptr;
}

RectTransform::Frame RectTransform::ParentFrame() const {
    if (const RectTransform* parent = ParentRect(transform())) return parent->ComputeFrame();
    Frame none;
    // With a zero-sized parent the anchors have no effect: the size is sizeDelta and the pivot
    // lies at anchoredPosition.
    none.size = glm::vec2(0.0f);
    return none;
}

glm::vec2 RectTransform::AnchorReference(const Frame& parent) const {
    // Relative to the parent's pivot, in the parent's units.
    const glm::vec2 anchor = anchorMin + (anchorMax - anchorMin) * pivot;
    // For a 200 wide parent with its pivot at 0.5, anchors at 1 give 100, the parent's right edge.
    return (anchor - parent.pivot) * parent.size;
}

RectTransform::Frame RectTransform::ComputeFrame() const {
    // Ends the recursion. The pivot is placed so that the rectangle's bottom-left corner is the
    // canvas origin; anchors, sizeDelta and the Transform's scale and turn are not read.
    if (const Canvas* canvas = OwnRootCanvas()) {
        Frame f;
        f.size = canvas->size();
        f.pivot = pivot;
        f.pivotInCanvas = pivot * f.size;
        return f;
    }
    const Frame parent = ParentFrame();
    Frame f;
    f.pivot = pivot;
    // Anchors 0 and 1 in a 400 wide parent with sizeDelta -20 give 380. Scale is kept apart from
    // size, so children lay out against the unscaled size.
    f.size = (anchorMax - anchorMin) * parent.size + sizeDelta;
    // Going through the parent's ToCanvas lets the parent's scale and turn carry the child along.
    // The child's own scale and turn are added afterwards and so leave its pivot where it is.
    f.pivotInCanvas = parent.ToCanvas(AnchorReference(parent) + anchoredPosition);
    const glm::vec3& s = transform().localScale();
    f.scale = parent.scale * glm::vec2(s.x, s.y);
    f.turn = parent.turn + ZTurnOf(transform().localRotation());
    return f;
}

Rect RectTransform::rect() const {
    const Frame f = ComputeFrame();
    return {-f.pivot * f.size, f.size};
}

namespace {
float ScaleFactorOf(const Canvas* canvas) { return canvas ? canvas->scaleFactor() : 1.0f; }
}  // namespace

Rect RectTransform::screenRect() const {
    const Rect r = canvasRect();
    const float scale = ScaleFactorOf(rootCanvas());
    return {r.min * scale, r.size * scale};
}

RectTransform::ScreenPlacement RectTransform::ComputeScreenPlacement() const {
    const Frame f = ComputeFrame();
    const Rect r = f.unturnedCanvasRect();
    const float scale = ScaleFactorOf(rootCanvas());
    return {{r.min * scale, r.size * scale}, f.turn, f.pivotInCanvas * scale};
}

void RectTransform::SetSize(glm::vec2 size) {
    // Solves ComputeFrame's size formula for sizeDelta: asking for 380 under anchors 0 and 1 in a
    // 400 wide parent stores -20.
    sizeDelta = size - (anchorMax - anchorMin) * ParentFrame().size;
}

glm::vec2 RectTransform::localPosition() const { return AnchorReference(ParentFrame()) + anchoredPosition; }

void RectTransform::SetLocalPosition(glm::vec2 position) {
    // Subtracts the same reference that localPosition adds, so a position written here reads back
    // unchanged apart from rounding.
    anchoredPosition = position - AnchorReference(ParentFrame());
}

glm::vec2 RectTransform::ScreenToLocalPoint(glm::vec2 screenPoint) const {
    const Canvas* canvas = rootCanvas();
    const glm::vec2 canvasPoint = canvas ? canvas->ScreenToCanvasPoint(screenPoint) : screenPoint;
    return ComputeFrame().FromCanvas(canvasPoint).value_or(glm::vec2(0.0f));
}

glm::vec2 RectTransform::LocalToScreenPoint(glm::vec2 localPoint) const {
    const glm::vec2 canvasPoint = ComputeFrame().ToCanvas(localPoint);
    const Canvas* canvas = rootCanvas();
    return canvas ? canvas->CanvasToScreenPoint(canvasPoint) : canvasPoint;
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screenPoint) const {
    const Canvas* canvas = rootCanvas();
    const glm::vec2 canvasPoint = canvas ? canvas->ScreenToCanvasPoint(screenPoint) : screenPoint;
    const Frame f = ComputeFrame();
    const auto local = f.FromCanvas(canvasPoint);
    if (!local) return false;
    // Compared in canvas units, so that a point on an edge counts as inside despite rounding.
    const Rect own{-f.pivot * f.size, f.size};
    // A negative size puts min above max: size -20 with pivot 0.5 runs from 10 to -10. Sorting the
    // corners keeps such a rectangle hittable.
    const Rect upright = Rect::FromMinMax(glm::min(own.min, own.max()), glm::max(own.min, own.max()));
    constexpr float kEdge = 1e-3f;
    return local->x >= upright.min.x - kEdge && local->y >= upright.min.y - kEdge &&
           local->x <= upright.max().x + kEdge && local->y <= upright.max().y + kEdge;
}

glm::vec3 RectTransform::WorldPosition() const {
    const Canvas* canvas = rootCanvas();
    const glm::vec2 pivotCanvas = ComputeFrame().pivotInCanvas;
    return canvas ? canvas->CanvasToWorldPoint(pivotCanvas) : glm::vec3(pivotCanvas, 0.0f);
}

std::optional<glm::mat4> RectTransform::LinkedWorldFrame() const {
    const Canvas* canvas = OwnRootCanvas();
    // Only the object holding the root canvas supplies a world frame, taken at its pivot's point
    // on the canvas.
    if (!canvas) return std::nullopt;
    return canvas->WorldFrame(pivot * canvas->size());
}

}  // namespace engine
