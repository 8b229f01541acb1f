#pragma once
// What OnCollisionEnter/Exit receive: the other side of the contact, where it touched and how fast
// the two met. An exit carries no contact points.

#include "engine/physics/ContactPoint.h"

#include <glm/vec3.hpp>

#include <vector>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

class Collision final {
public:
    Collision(Collider& other, std::vector<ContactPoint> contacts, const glm::vec3& relativeVelocity);

    // The other side's collider, its object and transform, and its body (null when static).
    Collider& collider() const { return *otherCollider; }
    GameObject& gameObject() const;
    Transform& transform() const;
    Rigidbody* rigidbody() const;

    const std::vector<ContactPoint>& contacts() const { return points; }
    int contactCount() const { return static_cast<int>(points.size()); }
    const ContactPoint& GetContact(int index) const { return points.at(static_cast<std::size_t>(index)); }
    // This side's velocity minus the other side's, in units per second (for a collider without a
    // body, the speed its transform moved it at over the step).
    const glm::vec3& relativeVelocity() const { return relative; }

private:
    Collider* otherCollider;
    std::vector<ContactPoint> points;
    glm::vec3 relative;
};

}  // namespace engine
