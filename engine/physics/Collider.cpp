/*
 * Ties a collider's life to the world's Physics service, and looks up its body, bounds and layer
 * anew on each call.
 */
#include "engine/physics/Collider.h"

#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// The nearest active body wins; a disabled one is passed over and the search goes on upwards.
Rigidbody* Collider::attachedRigidbody() const {
    for (const Transform* t = &transform(); t; t = t->parent()) {
        for (Component* c : t->gameObject().components()) {
            if (auto* body = dynamic_cast<Rigidbody*>(c); body && body->isActiveAndEnabled()) return body;
        }
    }
    return nullptr;
}

Bounds Collider::bounds() const { return worldShape().bounds(); }

int Collider::layer() const { return gameObject().layer(); }

void Collider::OnEnable() { world().AddService<Physics>().Register(*this); }

void Collider::OnDisable() {
    // Looks the service up without adding it, so there may be none to leave.
    if (Physics* physics = world().GetService<Physics>()) physics->Unregister(*this);
}

void Collider::OnDestroy() {
    if (Physics* physics = world().GetService<Physics>()) physics->Forget(*this);
}

}  // namespace engine
