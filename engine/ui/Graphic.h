#pragma once
// Graphic: the base of what the canvas draws (Image, Text). It carries the colour (RGBA, 0..1) and
// whether the pointer can hit it (`raycastTarget`). It draws and can be hit only while its object is
// active in the hierarchy and the component is enabled. Where it draws is its object's
// RectTransform; what clips it is every enabled RectMask at or above it (ScreenClipRect).

#include "engine/animation/AlphaTarget.h"
#include "engine/animation/ColourTarget.h"
#include "engine/core/World.h"
#include "engine/ui/Rect.h"

#include <glm/vec4.hpp>

#include <optional>

namespace engine {

class RectTransform;

class Graphic : public Component, public AlphaTarget, public ColourTarget {
public:
    // Animation alpha keys fade the graphic through its colour's alpha; colour keys set it all.
    void SetAlpha(float alpha) override { color.a = alpha; }
    void SetKeyedColour(const glm::vec4& colour) override { color = colour; }

    glm::vec4 color{1.0f};
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    Rect screenRect() const;
    // The intersection of the masks above, in screen pixels; none when no mask clips it.
    std::optional<Rect> ScreenClipRect() const;
    // Its colour's alpha times that of the canvas groups above it: how opaque it draws.
    float DrawnAlpha() const;
    // Drawn (active and enabled) and inside both its turned rectangle and its clip at this screen
    // point.
    bool IsHitAt(glm::vec2 screenPoint) const;

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;
};

}  // namespace engine
