/*
 * Answers for the other side by asking its collider at the time of the call. It holds only a
 * pointer, so it must not outlive that collider.
 */
#include "engine/physics/Collision.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"

namespace engine {

Collision::Collision(Collider& other, std::vector<ContactPoint> contacts, const glm::vec3& relativeVelocity)
    : otherCollider(&other), points(std::move(contacts)), relative(relativeVelocity) {}

GameObject& Collision::gameObject() const { return otherCollider->gameObject(); }

Transform& Collision::transform() const { return otherCollider->transform(); }

Rigidbody* Collision::rigidbody() const { return otherCollider->attachedRigidbody(); }

}  // namespace engine
