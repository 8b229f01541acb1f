#pragma once
// Where a ray met a collider.

#include <glm/vec3.hpp>

namespace engine {

class Collider;
class Rigidbody;

struct RaycastHit final {
    glm::vec3 point{0.0f};   // world space, on the collider's surface
    glm::vec3 normal{0.0f};  // unit, the surface's outward normal there
    float distance = 0.0f;   // from the ray's origin, world units
    Collider* collider = nullptr;

    Rigidbody* rigidbody() const;
};

}  // namespace engine
