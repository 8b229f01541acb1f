/*
 * Turns one physics contact into a hook call on each eligible component of the receiver. The
 * public methods differ only in the hook their lambda calls; the order of steps and the tests for
 * eligibility sit in Deliver.
 */
#include "engine/core/ContactDispatch.h"

#include "engine/core/World.h"

namespace engine {

template <class F>
void ContactDispatch::Deliver(GameObject& receiver, F&& hook) {
    if (!receiver.activeInHierarchy()) return;
    receiver.world().RunPendingStarts();
    // components() returns a fresh vector, so a hook that adds a component does not disturb this
    // loop. The flags are read again before each call because an earlier hook may have switched
    // off a component or the whole object.
    for (Component* c : receiver.components()) {
        if (!c->dead && c->on && c->started && receiver.activeInHierarchy()) hook(*c);
    }
}

void ContactDispatch::TriggerEnter(GameObject& receiver, Collider& other) {
    Deliver(receiver, [&](Component& c) { c.OnTriggerEnter(other); });
}

void ContactDispatch::TriggerStay(GameObject& receiver, Collider& other) {
    Deliver(receiver, [&](Component& c) { c.OnTriggerStay(other); });
}

void ContactDispatch::TriggerExit(GameObject& receiver, Collider& other) {
    Deliver(receiver, [&](Component& c) { c.OnTriggerExit(other); });
}

void ContactDispatch::CollisionEnter(GameObject& receiver, const Collision& collision) {
    Deliver(receiver, [&](Component& c) { c.OnCollisionEnter(collision); });
}

void ContactDispatch::CollisionExit(GameObject& receiver, const Collision& collision) {
    Deliver(receiver, [&](Component& c) { c.OnCollisionExit(collision); });
}

}  // namespace engine
