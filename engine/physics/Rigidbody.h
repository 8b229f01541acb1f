#pragma once
// Rigidbody: makes its object and the colliders below it (down to the next body) one moving body.
//
// Not kinematic: each fixed step it gains gravity (if useGravity) and the forces added since the
// last step, moves by its velocity, is pushed out of every solid collider it runs into and loses
// the part of its velocity that points into them. Kinematic: it moves only as its transform is
// moved, pushes nothing and is pushed by nothing, yet reports contacts like any body. A sleeping
// body is not moved by physics at all until it is woken (WakeUp, a velocity or a force); its
// contacts still count, so a body put to sleep on the ground keeps touching it.
//
// Units: world units, seconds, radians per second for angular velocity; mass in arbitrary units
// (forces and impulses are divided by it).

#include "engine/core/ComponentOf.h"

#include <glm/vec3.hpp>

namespace engine {

enum class ForceMode {
    Force,           // units·mass/s², applied over the next step
    Acceleration,    // units/s², applied over the next step, mass ignored
    Impulse,         // units·mass/s, at once
    VelocityChange,  // units/s, at once, mass ignored
};

class Rigidbody final : public ComponentOf<Rigidbody> {
public:
    bool isKinematic = false;
    bool useGravity = true;
    // The body keeps its rotation: angular velocity does not turn it.
    bool freezeRotation = false;
    // Kept for the renderer, which may smooth the drawn pose between steps; the simulation is the
    // same either way.
    bool interpolate = false;
    float mass = 1.0f;

    const glm::vec3& velocity() const { return linear; }
    // Wakes the body unless the velocity is zero.
    void SetVelocity(const glm::vec3& v);
    const glm::vec3& angularVelocity() const { return angular; }
    void SetAngularVelocity(const glm::vec3& radiansPerSecond);
    // Wakes the body. Ignored by a kinematic body.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);

    void Sleep();
    void WakeUp() { asleep = false; }
    bool IsSleeping() const { return asleep; }

    // The object's world position.
    glm::vec3 position() const;

    // Physics' side: the acceleration gathered from Force/Acceleration since the last step,
    // cleared as the step takes it.
    glm::vec3 TakeAcceleration();
    void SetVelocityFromPhysics(const glm::vec3& v) { linear = v; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec3 linear{0.0f};
    glm::vec3 angular{0.0f};
    glm::vec3 pendingAcceleration{0.0f};
    bool asleep = false;
};

}  // namespace engine
