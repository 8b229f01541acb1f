#pragma once
// RectTransform: the rectangle of a UI object inside its parent's rectangle. It sits beside the
// object's Transform; the Transform gives the tree, the active flags and the scale (x and y scale the
// rectangle about its pivot, as a pop-in animation does); UI positions live here, not in the
// Transform's position. Rotation is not applied to UI rectangles.
//
// Units are canvas units (the 720 x 1280 reference, see Canvas). Anchors and pivot are fractions
// of a rectangle (0,0 bottom-left, 1,1 top-right). The rectangle's size is
// (anchorMax - anchorMin) * parent size + sizeDelta; its pivot sits `anchoredPosition` away from
// the anchor point lerp(anchorMin, anchorMax, pivot) of the parent's rectangle. A parent resize
// therefore keeps anchoredPosition and moves or stretches the child as its anchors say.
//
// Every rectangle is computed through the parents on each call, so nothing goes stale. The object
// with the root Canvas fills the canvas whatever its own fields say.

#include "engine/core/World.h"
#include "engine/ui/Rect.h"

#include <glm/vec2.hpp>

namespace engine {

class Canvas;

class RectTransform final : public ComponentOf<RectTransform> {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};

    // Where a rectangle is in its canvas: the pivot's canvas position, the accumulated scale of
    // this object and its parents below the canvas, and the size in the object's own units.
    struct Frame {
        glm::vec2 pivotInCanvas{0.0f};
        glm::vec2 scale{1.0f};
        glm::vec2 size{0.0f};
        glm::vec2 pivot{0.5f};
        Rect canvasRect() const { return {pivotInCanvas - scale * pivot * size, scale * size}; }
    };

    // Own units, relative to the pivot (so min is -pivot * size).
    Rect rect() const;
    glm::vec2 size() const { return ComputeFrame().size; }
    Frame ComputeFrame() const;
    Rect canvasRect() const { return ComputeFrame().canvasRect(); }
    // Pixels on the screen, y up. What the renderer draws and the pointer hits.
    Rect screenRect() const;
    // The root canvas above (or on) this object; null outside any canvas.
    Canvas* rootCanvas() const;

    // Sets the size in own units, keeping the anchors (sizeDelta absorbs the difference).
    void SetSize(glm::vec2 size);
    // The pivot's position relative to the parent's pivot, in the parent's units; setting it moves
    // anchoredPosition by the same amount (the way code places a copy "at local position x, y").
    glm::vec2 localPosition() const;
    void SetLocalPosition(glm::vec2 position);

    // Screen pixels <-> this rectangle's own units (relative to its pivot).
    glm::vec2 ScreenToLocalPoint(glm::vec2 screenPoint) const;
    glm::vec2 LocalToScreenPoint(glm::vec2 localPoint) const;
    bool ContainsScreenPoint(glm::vec2 screenPoint) const { return screenRect().Contains(screenPoint); }
    // The world point of the pivot on the canvas plane of the canvas's camera (flying coins aim
    // at it); the screen point itself for a canvas with no camera.
    glm::vec3 WorldPosition() const;

private:
    // The parent's frame this rectangle is laid out in.
    Frame ParentFrame() const;
    glm::vec2 AnchorReference(const Frame& parent) const;
};

}  // namespace engine
