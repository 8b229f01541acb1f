/*
 * Converts points between world space and screen pixels for one camera view. Both directions go
 * through the camera's local frame, where the half size of the view at the point's depth scales x
 * and y to -1..1. The two methods must use the same extents and screen size for one to undo the
 * other.
 */
#include "engine/ui/CameraView.h"

#include <cmath>

namespace engine {

glm::vec2 CameraView::HalfExtentsAt(float depth, float aspect) const {
    // A perspective view grows with depth: 60 degrees at depth 10 gives 10 * tan(30) = 5.77. An
    // orthographic one ignores depth.
    const float halfHeight =
        orthographic ? orthographicSize : depth * std::tan(glm::radians(fieldOfView) * 0.5f);
    return {halfHeight * aspect, halfHeight};
}

glm::vec3 CameraView::WorldToScreenPoint(const glm::vec3& world, glm::vec2 screenSize) const {
    const glm::vec3 local = glm::inverse(rotation) * (world - position);
    const float aspect = screenSize.y > 0.0f ? screenSize.x / screenSize.y : 1.0f;
    const glm::vec2 half = HalfExtentsAt(local.z, aspect);
    if (half.x == 0.0f || half.y == 0.0f) return {screenSize * 0.5f, local.z};  // on the camera's plane
    const glm::vec2 ndc = glm::vec2(local.x, local.y) / half;  // -1..1 across the view
    return {(ndc + 1.0f) * 0.5f * screenSize, local.z};
}

glm::vec3 CameraView::ScreenToWorldPoint(const glm::vec3& screenPoint, glm::vec2 screenSize) const {
    const float aspect = screenSize.y > 0.0f ? screenSize.x / screenSize.y : 1.0f;
    const glm::vec2 half = HalfExtentsAt(screenPoint.z, aspect);
    // At least one pixel each way, so an empty screen does not divide by zero.
    const glm::vec2 safe = glm::max(screenSize, glm::vec2(1.0f));
    const glm::vec2 ndc = glm::vec2(screenPoint) / safe * 2.0f - 1.0f;
    const glm::vec3 local(ndc * half, screenPoint.z);
    return position + rotation * local;
}

}  // namespace engine
