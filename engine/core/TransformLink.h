#pragma once
// What a Transform asks of a component that owns part of its placement: a UI object's rectangle
// (RectTransform). The core knows nothing of the UI; the rectangle implements this interface and
// the world binds it to its object's Transform when the component is added.
//
// For a linked object the x and y of the local position are the rectangle's (the pivot's offset
// from the parent rectangle's pivot, kept as the anchored position so that anchors keep their
// meaning when the parent resizes); z, rotation and scale stay the Transform's own. An object whose
// world frame does not come from its parent (a root canvas, which its camera places) answers its
// local-to-world matrix, and everything below it is placed from there.

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include <optional>

namespace engine {

class TransformLink {
public:
    virtual glm::vec2 LinkedLocalPosition() const = 0;
    virtual void SetLinkedLocalPosition(glm::vec2 position) = 0;
    // The object's own local-to-world matrix when it stands for a frame of its own; none when it
    // is placed in its parent like any object.
    virtual std::optional<glm::mat4> LinkedWorldFrame() const = 0;

protected:
    TransformLink() = default;
    TransformLink(const TransformLink&) = default;
    TransformLink& operator=(const TransformLink&) = default;
    virtual ~TransformLink() = default;
};

}  // namespace engine
