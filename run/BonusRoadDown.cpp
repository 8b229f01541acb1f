/*
 * Runs a road piece through sink, rise, wait and fall, with one flag for each moving phase. A
 * contact sets the first flag, Update passes control on as each timer runs out, and a timed call
 * to StartTrap begins the fall. During the wait no flag is set, so Update moves nothing.
 */
#include "run/BonusRoadDown.h"

#include "engine/physics/Collision.h"

namespace qv {

void BonusRoadDown::OnEnable() {
    statusRun = false;
    // A fall still pending from an earlier use would otherwise drop the piece untouched.
    CancelInvoke(&BonusRoadDown::StartTrap);
    runStart = runEnd = runTrap = 0.0f;
    startRunStart = startRunEnd = startRunTrap = false;
}

void BonusRoadDown::OnCollisionEnter(const engine::Collision& collision) { OnContactWith(collision.gameObject()); }

void BonusRoadDown::OnContactWith(const engine::GameObject& other) {
    // One trigger per enabling: statusRun stays set even after the fall has ended.
    if (statusRun) return;
    const int roll = world().random().Range(0, 100);
    if (roll >= percentPlay) return;
    if (other.layerName() != "RNQ-Hero") return;
    runStart = 0.0f;
    statusRun = true;
    startRunStart = true;
}

void BonusRoadDown::Update() {
    const float dt = time().deltaTime;
    if (startRunStart) {
        if (runStart >= timeDownStart) {
            startRunStart = false;
            startRunEnd = true;
            runEnd = 0.0f;
        } else {
            // By default the sink covers about 16 * 0.2 = 3.2 units and the rise 8 * 0.4 = 3.2,
            // which cancels it, give or take a frame's step.
            MoveParent(-speedDownStart * dt);
            runStart += dt;
        }
    } else if (startRunEnd) {
        if (runEnd >= timeDownEnd) {
            startRunEnd = false;
            Invoke(&BonusRoadDown::StartTrap, world().random().Range(timeFall.x, timeFall.y));
        } else {
            MoveParent(speedDownEnd * dt);
            runEnd += dt;
        }
    } else if (startRunTrap) {
        if (runTrap >= timeDownTrap) {
            startRunTrap = false;
        } else {
            MoveParent(-speedDownTrap * dt);
            runTrap += dt;
        }
    }
}

void BonusRoadDown::StartTrap() {
    runTrap = 0.0f;
    startRunTrap = true;
}

void BonusRoadDown::MoveParent(float dy) {
    engine::GameObject* moved = parentTran.Get();
    if (!moved) return;
    glm::vec3 p = moved->transform().position();
    p.y += dy;
    moved->transform().SetPosition(p);
}

}  // namespace qv
