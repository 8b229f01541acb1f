#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"

namespace engine {

namespace {
const RectTransform* ParentRect(const Transform& t) {
    const Transform* parent = t.parent();
    return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}
}  // namespace

Canvas* RectTransform::rootCanvas() const {
    Canvas* found = nullptr;
    for (const Transform* t = &transform(); t; t = t->parent()) {
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) found = c;
    }
    return found;
}

RectTransform::Frame RectTransform::ParentFrame() const {
    if (const RectTransform* parent = ParentRect(transform())) return parent->ComputeFrame();
    Frame none;
    none.size = glm::vec2(0.0f);
    return none;
}

glm::vec2 RectTransform::AnchorReference(const Frame& parent) const {
    // Relative to the parent's pivot, in the parent's units.
    const glm::vec2 anchor = anchorMin + (anchorMax - anchorMin) * pivot;
    return (anchor - parent.pivot) * parent.size;
}

RectTransform::Frame RectTransform::ComputeFrame() const {
    const Canvas* canvas = GetComponent<Canvas>();
    if (canvas && canvas->isRootCanvas()) {
        Frame f;
        f.size = canvas->size();
        f.pivot = pivot;
        f.pivotInCanvas = pivot * f.size;
        return f;
    }
    const Frame parent = ParentFrame();
    Frame f;
    f.pivot = pivot;
    f.size = (anchorMax - anchorMin) * parent.size + sizeDelta;
    f.pivotInCanvas = parent.pivotInCanvas + parent.scale * (AnchorReference(parent) + anchoredPosition);
    const glm::vec3& s = transform().localScale();
    f.scale = parent.scale * glm::vec2(s.x, s.y);
    return f;
}

Rect RectTransform::rect() const {
    const Frame f = ComputeFrame();
    return {-f.pivot * f.size, f.size};
}

Rect RectTransform::screenRect() const {
    const Rect r = canvasRect();
    const Canvas* canvas = rootCanvas();
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    return {r.min * scale, r.size * scale};
}

void RectTransform::SetSize(glm::vec2 size) {
    sizeDelta = size - (anchorMax - anchorMin) * ParentFrame().size;
}

glm::vec2 RectTransform::localPosition() const { return AnchorReference(ParentFrame()) + anchoredPosition; }

void RectTransform::SetLocalPosition(glm::vec2 position) {
    anchoredPosition = position - AnchorReference(ParentFrame());
}

glm::vec2 RectTransform::ScreenToLocalPoint(glm::vec2 screenPoint) const {
    const Canvas* canvas = rootCanvas();
    const glm::vec2 canvasPoint = canvas ? canvas->ScreenToCanvasPoint(screenPoint) : screenPoint;
    const Frame f = ComputeFrame();
    const glm::vec2 safeScale = glm::vec2(f.scale.x == 0.0f ? 1.0f : f.scale.x, f.scale.y == 0.0f ? 1.0f : f.scale.y);
    return (canvasPoint - f.pivotInCanvas) / safeScale;
}

glm::vec2 RectTransform::LocalToScreenPoint(glm::vec2 localPoint) const {
    const Frame f = ComputeFrame();
    const glm::vec2 canvasPoint = f.pivotInCanvas + f.scale * localPoint;
    const Canvas* canvas = rootCanvas();
    return canvas ? canvas->CanvasToScreenPoint(canvasPoint) : canvasPoint;
}

glm::vec3 RectTransform::WorldPosition() const {
    const Canvas* canvas = rootCanvas();
    const glm::vec2 pivotCanvas = ComputeFrame().pivotInCanvas;
    return canvas ? canvas->CanvasToWorldPoint(pivotCanvas) : glm::vec3(pivotCanvas, 0.0f);
}

}  // namespace engine
