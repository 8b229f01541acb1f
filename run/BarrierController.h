#pragma once
// BarrierController: the root of every obstacle. Each lay-out of its segment arms it (CallStart):
// whether it shows, what takes its place when it does not, and a fresh start of its motion. Armed,
// its kind drives it each physics step: vehicles drive toward the hero and sound their horn, boulders
// and logs roll, stones rise out of the ground or fall from the sky, the pit's coin bag drops.
//
// Positions are world positions; z is the distance ahead of the hero (behind it is negative).

#include "engine/core/World.h"

#include "run/BarrierInformation.h"

#include "engine/audio/AudioClip.h"

#include <glm/vec3.hpp>

#include <memory>

namespace qv {

class BarrierController final : public engine::ComponentOf<BarrierController> {
public:
    float ShowDistance = 50.0f;  // z at or below which a kind other than None starts to move
    float lengthBarrier = 0.0f;  // length along z; the near end is at z - lengthBarrier / 2
    int percentShow = 100;       // chance in percent that a None obstacle shows when armed
    float speedMove = 0.0f;      // z change per physics step at speed 1; negative toward the hero
    engine::Ref<engine::GameObject> objectOther;  // substitute armed when the obstacle does not show
    float farMoreHide = 0.0f;    // extra distance behind the hero before a None obstacle hides
    engine::Ref<engine::GameObject> listLights;   // off when armed, on with the horn
    std::shared_ptr<const engine::AudioClip> audioHorn;
    int percentPlay = 100;       // chance in percent of horn and lights
    float distancePlay = 70.0f;  // z at or below which the horn is decided, once per arming
    bool statusPlay = false;     // the horn was decided since the last arming
    bool startNow = false;       // armed
    BarrierType barrierType = BarrierType::None;
    bool playAudio = false;  // the one sound of this arming has started
    bool canMove = false;    // a rising or falling stone has not settled yet
    glm::vec3 movePoint{0.0f};

    void FixedUpdate() override;

    // Arms the obstacle; the caller has put it back at its starting place and shown it.
    void CallStart();
    // Stops the per-step behaviour; the caller hides the object.
    void ResetBarrier() { startNow = false; }

    void DeclareRefs(engine::RefVisitor& v) override { v(objectOther, listLights); }

private:
    void DriveVehicle(glm::vec3 p);
    void Roll(glm::vec3 p, bool log);
    void Rise(glm::vec3 p);
    void Fall(glm::vec3 p);
    void Settle(glm::vec3 p);
    // The tutorial, game-state, take-off and flight tests; false: the obstacle stays hidden.
    bool PassesArmingGates() const;
    // The substitute rule: show objectOther and arm what it carries.
    void ArmSubstitute();
    void ArmPickupsOnTop();
};

}  // namespace qv
