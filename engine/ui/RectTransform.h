#pragma once
// RectTransform: the rectangle of a UI object inside its parent's rectangle, and the placement of
// the object's Transform (see TransformLink). The object's local position x, y is the pivot's
// offset from the parent rectangle's pivot, in the parent's units; the anchored position is the
// pivot's offset from its anchor point. Writing either (here, or through the Transform: code, a
// tween, an animator key, Instantiate at a point) moves the rectangle; reading the Transform gives
// where the rectangle is. The Transform's z rotation turns the rectangle, its drawing, its
// children and its hit area about the pivot; its x and y scale scale the rectangle about the pivot
// (a pop-in animation). Rotation about x or y is not drawn.
//
// Units are canvas units (the 720 x 1280 reference, see Canvas). Anchors and pivot are fractions
// of a rectangle (0,0 bottom-left, 1,1 top-right). The rectangle's size is
// (anchorMax - anchorMin) * parent size + sizeDelta; its pivot sits `anchoredPosition` away from
// the anchor point lerp(anchorMin, anchorMax, pivot) of the parent's rectangle. A parent resize
// therefore keeps anchoredPosition and moves or stretches the child as its anchors say.
//
// Every rectangle is computed through the parents on each call, so nothing goes stale. The object
// with the root Canvas fills the canvas whatever its own fields say, and its camera places it in
// the world: a UI object's world position is its pivot on the canvas plane (WorldPosition).

#include "engine/core/TransformLink.h"
#include "engine/core/World.h"
#include "engine/ui/Rect.h"

#include <glm/vec2.hpp>

#include <array>

namespace engine {

class Canvas;

class RectTransform final : public ComponentOf<RectTransform>, public TransformLink {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};

    // Where a rectangle is in its canvas: the pivot's canvas position, the accumulated scale and
    // turn of this object and its parents below the canvas, and the size in the object's own
    // units. (A turned child of an unevenly scaled parent is drawn unskewed.)
    struct Frame {
        glm::vec2 pivotInCanvas{0.0f};
        glm::vec2 scale{1.0f};
        glm::vec2 size{0.0f};
        glm::vec2 pivot{0.5f};
        float turn = 0.0f;  // radians, counter-clockwise on the screen

        // Own units (relative to the pivot) to canvas units and back. A point cannot be taken back
        // through a zero scale: FromCanvas is then empty.
        glm::vec2 ToCanvas(glm::vec2 local) const;
        std::optional<glm::vec2> FromCanvas(glm::vec2 canvasPoint) const;
        // The rectangle placed at its pivot before the turn.
        Rect unturnedCanvasRect() const { return {pivotInCanvas - scale * pivot * size, scale * size}; }
        // Bottom-left, top-left, top-right, bottom-right, turned.
        std::array<glm::vec2, 4> CanvasCorners() const;
        // The upright bounds of the turned rectangle (the rectangle itself when not turned).
        Rect canvasRect() const;
    };

    // Own units, relative to the pivot (so min is -pivot * size).
    Rect rect() const;
    glm::vec2 size() const { return ComputeFrame().size; }
    Frame ComputeFrame() const;
    Rect canvasRect() const { return ComputeFrame().canvasRect(); }
    // Pixels on the screen, y up: the upright bounds of the rectangle (masks clip to it).
    Rect screenRect() const;
    // What the renderer draws: the rectangle in screen pixels before its turn, and the turn
    // (radians, counter-clockwise) about the pivot's screen point.
    struct ScreenPlacement {
        Rect unturned;
        float turn = 0.0f;
        glm::vec2 pivot{0.0f};
    };
    ScreenPlacement ComputeScreenPlacement() const;
    float screenTurn() const { return ComputeFrame().turn; }
    // The root canvas above (or on) this object; null outside any canvas.
    Canvas* rootCanvas() const;

    // Sets the size in own units, keeping the anchors (sizeDelta absorbs the difference).
    void SetSize(glm::vec2 size);
    // The pivot's position relative to the parent's pivot, in the parent's units; setting it moves
    // anchoredPosition by the same amount (the way code places a copy "at local position x, y").
    glm::vec2 localPosition() const;
    void SetLocalPosition(glm::vec2 position);

    // Screen pixels <-> this rectangle's own units (relative to its pivot, turned with it). A
    // rectangle scaled to nothing maps every screen point to its pivot.
    glm::vec2 ScreenToLocalPoint(glm::vec2 screenPoint) const;
    glm::vec2 LocalToScreenPoint(glm::vec2 localPoint) const;
    // Inside the turned rectangle; never inside one scaled to nothing.
    bool ContainsScreenPoint(glm::vec2 screenPoint) const;
    // The world point of the pivot on the canvas plane of the canvas's camera (flying coins aim
    // at it); the screen point itself for a canvas with no camera. The same as
    // transform().position().
    glm::vec3 WorldPosition() const;

    glm::vec2 LinkedLocalPosition() const override { return localPosition(); }
    void SetLinkedLocalPosition(glm::vec2 position) override { SetLocalPosition(position); }
    std::optional<glm::mat4> LinkedWorldFrame() const override;

private:
    // The parent's frame this rectangle is laid out in.
    Frame ParentFrame() const;
    glm::vec2 AnchorReference(const Frame& parent) const;
    const Canvas* OwnRootCanvas() const;
};

}  // namespace engine
