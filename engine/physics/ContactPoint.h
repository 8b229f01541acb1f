#pragma once
// One point where two colliders touch, as the receiving side sees it.

#include <glm/vec3.hpp>

namespace engine {

class Collider;

struct ContactPoint final {
    glm::vec3 point{0.0f};   // world space
    glm::vec3 normal{0.0f};  // unit, pointing from the other collider toward this one
    float separation = 0.0f;  // negative while they overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

}  // namespace engine
