/*
 * Compares and builds boxes axis by axis; the tests count on min being no greater than max on each
 * axis.
 */
#include "engine/physics/Bounds.h"

#include <glm/common.hpp>

namespace engine {

bool Bounds::Contains(const glm::vec3& point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y && point.z >= min.z &&
           point.z <= max.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y &&
           min.z <= other.max.z && max.z >= other.min.z;
}

// The smallest box around both, including any gap between them.
Bounds Bounds::Union(const Bounds& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }

// A negative margin shrinks the box; -1.5 on a side of length 2 would put min above max.
Bounds Bounds::Expanded(float margin) const { return {min - glm::vec3(margin), max + glm::vec3(margin)}; }

}  // namespace engine
