#pragma once
// A collider's shape placed in the world: an oriented box (centre, three unit axes, half sizes
// along them, world units) or a sphere (centre, radius). Physics computes these from the
// colliders' transforms; the free functions below are the narrow phase and the ray tests.

#include "engine/physics/Bounds.h"

#include <glm/vec3.hpp>

#include <array>
#include <optional>

namespace engine {

struct WorldShape final {
    enum class Kind { Box, Sphere };

    Kind kind = Kind::Box;
    glm::vec3 center{0.0f};
    std::array<glm::vec3, 3> axes{glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, 0, 1)};
    glm::vec3 half{0.5f};  // boxes
    float radius = 0.5f;   // spheres

    static WorldShape Box(const glm::vec3& center, const glm::vec3& half);
    static WorldShape Sphere(const glm::vec3& center, float radius);

    Bounds bounds() const;
    // The smallest width of the shape: what a single sweep step may move without skipping it.
    float thickness() const;
    WorldShape MovedBy(const glm::vec3& offset) const;
    // Grown by `margin` on every side (a contact skin).
    WorldShape Inflated(float margin) const;
    bool ContainsPoint(const glm::vec3& point) const;
};

// How deep `a` sits in `b`: `normal` (unit) is the direction that moves `a` out of `b` by
// `depth`; `point` is the centre of the overlap (for two boxes, the centre of the region where
// the overlapping faces meet, half way through the depth). Null when the shapes are apart;
// shapes that only touch give depth 0.
struct Penetration final {
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    float depth = 0.0f;
    glm::vec3 point{0.0f};
};
std::optional<Penetration> Penetrate(const WorldShape& a, const WorldShape& b);

// A ray (unit `direction`) meeting a shape's surface from outside within `maxDistance`. A ray
// that starts inside the shape, or on its surface, does not meet it.
struct SurfaceHit final {
    float distance = 0.0f;
    glm::vec3 normal{0.0f};
};
std::optional<SurfaceHit> CastRay(const WorldShape& shape, const glm::vec3& origin, const glm::vec3& direction,
                                  float maxDistance);

}  // namespace engine
