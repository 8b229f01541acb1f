#pragma once
// An axis-aligned box in world units: a collider's world bounds, and the broad phase's currency.

#include <glm/vec3.hpp>

namespace engine {

struct Bounds final {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};

    static Bounds FromCenterExtents(const glm::vec3& center, const glm::vec3& extents) {
        return {center - extents, center + extents};
    }

    glm::vec3 center() const { return (min + max) * 0.5f; }
    // Half the size on each axis.
    glm::vec3 extents() const { return (max - min) * 0.5f; }
    glm::vec3 size() const { return max - min; }

    // Points on the surface count as inside.
    bool Contains(const glm::vec3& point) const;
    // Touching faces count as intersecting.
    bool Intersects(const Bounds& other) const;
    Bounds Union(const Bounds& other) const;
    Bounds Expanded(float margin) const;
};

}  // namespace engine
