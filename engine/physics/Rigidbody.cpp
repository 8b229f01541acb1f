/*
 * Holds a body's velocities, its sleep flag and the acceleration gathered between steps. AddForce
 * either changes the velocity at once or adds to the sum that TakeAcceleration hands over and
 * clears. Enabling and disabling tell Physics that its set of bodies has changed.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/World.h"
#include "engine/physics/Physics.h"

namespace engine {

void Rigidbody::SetVelocity(const glm::vec3& v) {
    linear = v;
    if (v != glm::vec3(0.0f)) asleep = false;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& radiansPerSecond) {
    angular = radiansPerSecond;
    if (radiansPerSecond != glm::vec3(0.0f)) asleep = false;
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (isKinematic) return;
    // Mass 2 turns an impulse of 6 into 3 units/s. A mass of zero or less makes Force and Impulse
    // add nothing, though the body still wakes.
    const float inverseMass = mass > 0.0f ? 1.0f / mass : 0.0f;
    switch (mode) {
        case ForceMode::Force: pendingAcceleration += force * inverseMass; break;
        case ForceMode::Acceleration: pendingAcceleration += force; break;
        case ForceMode::Impulse: linear += force * inverseMass; break;
        case ForceMode::VelocityChange: linear += force; break;
    }
    asleep = false;
}

void Rigidbody::Sleep() {
    asleep = true;
    linear = glm::vec3(0.0f);
    angular = glm::vec3(0.0f);
}

glm::vec3 Rigidbody::position() const { return transform().position(); }

glm::vec3 Rigidbody::TakeAcceleration() {
    const glm::vec3 a = pendingAcceleration;
    pendingAcceleration = glm::vec3(0.0f);
    return a;
}

void Rigidbody::OnEnable() { world().AddService<Physics>().BodiesChanged(); }

void Rigidbody::OnDisable() {
    if (Physics* physics = world().GetService<Physics>()) physics->BodiesChanged();
}

}  // namespace engine
