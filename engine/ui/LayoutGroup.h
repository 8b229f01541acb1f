#pragma once
// LayoutGroup: places the active children (with a RectTransform) of its object. Each child keeps
// its own size (a grid gives each its cell size) and is anchored to the group's top-left corner;
// its position is set, so a designer's anchors on a laid-out child are replaced. The UiSystem
// lays out every frame, children's groups before their parents', so a ContentSizeFitter above
// sees its rows' final sizes; code that needs positions at once calls UiSystem::ApplyLayout.
//
// Padding is in canvas units; `childAlignment` places the block of children inside the padded
// rectangle when it is smaller (upper-left by default).

#include "engine/core/World.h"
#include "engine/ui/Alignment.h"

#include <glm/vec2.hpp>

#include <vector>

namespace engine {

class RectTransform;

struct Padding final {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

class LayoutGroup : public Component {
public:
    Padding padding;
    Alignment childAlignment = Alignment::UpperLeft;

    virtual void ApplyLayout() = 0;
    // The size the children need, padding included.
    virtual glm::vec2 PreferredSize() const = 0;

protected:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup&) = default;

    std::vector<RectTransform*> LayoutChildren() const;
    // The padded inner size of this object's rectangle.
    glm::vec2 InnerSize() const;
    // Puts `child`'s top-left corner `offsetFromTopLeft` right of and below this rectangle's own
    // top-left corner, with the given size.
    static void Place(RectTransform& child, glm::vec2 offsetFromTopLeft, glm::vec2 size);
    // A row (axis 0) or column (axis 1) of children with `spacing` between them.
    void ApplyLinear(int axis, float spacing);
    glm::vec2 PreferredLinear(int axis, float spacing) const;
};

}  // namespace engine
