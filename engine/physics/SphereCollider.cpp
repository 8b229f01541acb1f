/*
 * Places the sphere in the world; absolute values keep its radius from going negative under
 * mirrored scale: 0.5 scaled by (1, -3, 2) gives 1.5.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/World.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

WorldShape SphereCollider::worldShape() const {
    const Transform& t = transform();
    const glm::vec3 scale = glm::abs(t.lossyScale());
    return WorldShape::Sphere(t.TransformPoint(center), std::abs(radius) * std::max({scale.x, scale.y, scale.z}));
}

}  // namespace engine
