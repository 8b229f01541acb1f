#pragma once
// Collider: a solid or trigger shape on an object, a unit primitive (see BoxCollider,
// SphereCollider) placed, turned and scaled by the object's world transform. It takes part in
// contacts and queries while it is enabled and its object is active in the hierarchy; it joins
// the world's Physics service (added if there is none yet) when it becomes so, and leaves it when
// it stops, with exits for every contact it had.
//
// A collider belongs to the first enabled Rigidbody on its object or a parent (its
// attachedRigidbody); colliders without one are static. Static colliders may still move by their
// transforms: physics sweeps that motion (see Physics.h).

#include "engine/core/ComponentOf.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/WorldShape.h"

#include <glm/vec3.hpp>

namespace engine {

class Physics;
class Rigidbody;

class Collider : public Component {
public:
    // A trigger reports OnTriggerEnter/Stay/Exit, never pushes, and is skipped by ray casts.
    bool isTrigger = false;
    // The primitive's centre in the object's local space (so it is scaled with the object).
    glm::vec3 center{0.0f};

    // The first enabled Rigidbody on this object or above it, active in the hierarchy; null for
    // a static collider.
    Rigidbody* attachedRigidbody() const;
    // World-space axis-aligned bounds of the shape as its transform now places it.
    Bounds bounds() const;
    // The shape as the transform now places it.
    virtual WorldShape worldShape() const = 0;
    // The object's layer (GameObject::layer).
    int layer() const;

protected:
    Collider() = default;
    Collider(const Collider&) = default;

    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;
};

}  // namespace engine
