#include "engine/render/gl/ViewCuller.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>

namespace engine::gl {

namespace {

// The shader and this test work the bend out in different floating-point order; a box grows by
// this share of its coordinates (plus a hundredth of a unit) so that rounding never culls a mesh
// whose edge only grazes the view.
constexpr float kRelativeSlack = 1e-4f;
constexpr float kAbsoluteSlack = 0.01f;

}  // namespace

ViewCuller::ViewCuller(const MeshPassFrame& frame, bool clearedToFogColour)
    : view(frame.view),
      curve(frame.curve),
      cullFogged(frame.fog.enabled && clearedToFogColour),
      fogEnd(frame.fog.end) {
    // Rows of the projection: a view-space point p is inside when -w <= x, y, z <= w in clip space.
    const glm::mat4 p = glm::transpose(frame.projection);
    planes = {p[3] + p[0], p[3] - p[0], p[3] + p[1], p[3] - p[1], p[3] + p[2], p[3] - p[2]};
}

float ViewCuller::Shift(float bend, float bias, float ahead) {
    const float d = std::max(ahead - bias, 0.0f);
    return bend * CurveParams::kBendScale * d * d;
}

bool ViewCuller::MayShow(const glm::mat4& model, const glm::vec3& boundsMin, const glm::vec3& boundsMax) const {
    // The box in view space: its centre moved, its half-size spread over the view's axes.
    const glm::mat4 toView = view * model;
    const glm::vec3 centre = glm::vec3(toView * glm::vec4((boundsMin + boundsMax) * 0.5f, 1.0f));
    const glm::mat3 axes(toView);
    const glm::vec3 half = (boundsMax - boundsMin) * 0.5f;
    glm::vec3 extent(0.0f);
    for (int column = 0; column < 3; ++column) extent += glm::abs(axes[column]) * half[column];
    extent += (glm::abs(centre) + extent) * kRelativeSlack + kAbsoluteSlack;
    glm::vec3 low = centre - extent;
    glm::vec3 high = centre + extent;

    // The view looks down -z: the box spans these distances ahead.
    const float nearest = -high.z;
    const float farthest = -low.z;
    if (cullFogged && nearest >= fogEnd) return false;

    // The bend grows steadily with the distance ahead, so its least and greatest shift over the
    // box are at its nearest and farthest points.
    const float shiftXNear = Shift(curve.bendX, curve.biasX, nearest), shiftXFar = Shift(curve.bendX, curve.biasX, farthest);
    const float shiftYNear = Shift(curve.bendY, curve.biasY, nearest), shiftYFar = Shift(curve.bendY, curve.biasY, farthest);
    low.x += std::min(shiftXNear, shiftXFar);
    high.x += std::max(shiftXNear, shiftXFar);
    low.y += std::min(shiftYNear, shiftYFar);
    high.y += std::max(shiftYNear, shiftYFar);

    for (const glm::vec4& plane : planes) {
        // The box's corner farthest inside this plane.
        const glm::vec3 inmost(plane.x >= 0.0f ? high.x : low.x, plane.y >= 0.0f ? high.y : low.y,
                               plane.z >= 0.0f ? high.z : low.z);
        if (glm::dot(glm::vec3(plane), inmost) + plane.w < 0.0f) return false;
    }
    return true;
}

}  // namespace engine::gl
