#pragma once
// What a canvas needs of the camera it is bound to: where the camera is, where it looks, how wide
// it sees. Projection follows the engine's axes: the camera looks along its +z (Transform::forward),
// x right, y up; screen points are pixels from the bottom-left, y up, with z the distance in front
// of the camera along its forward axis.
//
// ViewSource is the small interface through which a camera component supplies its view (the render
// layer's Camera implements it); a canvas holds a Ref<ViewSource>.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <optional>

namespace engine {

struct CameraView final {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float fieldOfView = 60.0f;  // vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view's height in world units

    // x, y in pixels of a screen of `screenSize`; z the depth in front of the camera (negative:
    // behind it, where x and y mean nothing).
    glm::vec3 WorldToScreenPoint(const glm::vec3& world, glm::vec2 screenSize) const;
    // The world point `screenPoint.z` in front of the camera under pixel (x, y).
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screenPoint, glm::vec2 screenSize) const;

private:
    // Half extents of the view at depth `depth`, in world units.
    glm::vec2 HalfExtentsAt(float depth, float aspect) const;
};

class ViewSource {
public:
    virtual ~ViewSource() = default;
    virtual CameraView DescribeView() const = 0;
    // Where this source draws among the others, lower first (a camera's depth); none while it
    // draws nothing (inactive or disabled). A canvas is drawn right after the source it is bound to.
    virtual std::optional<float> DrawDepth() const { return std::nullopt; }

protected:
    ViewSource() = default;
    ViewSource(const ViewSource&) = default;
    ViewSource& operator=(const ViewSource&) = default;
};

}  // namespace engine
