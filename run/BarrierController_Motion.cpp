// The obstacles' own motion, each physics step while armed and in play. Moves are per step (not
// scaled by the step's length) and scale with Modules::speedGame, so they keep pace with the
// track's speed ramp.
#include "run/BarrierController.h"

#include "run/ItemRoll.h"
#include "state/Modules.h"

#include "engine/animation/Animator.h"

#include <cmath>

namespace qv {

namespace {

constexpr float kHornHeight = 7.0f;  // the hero must be within this height of the vehicle
constexpr float kHornSide = 5.0f;    // and within one lane sideways
constexpr float kRiseStep = 0.8f;    // a rising stone, per step at speed 1
constexpr float kFallStep = 2.0f;    // a falling stone, per step at speed 1
constexpr float kLandSoundBelow = 10.0f;
constexpr float kLogSoundEndsZ = -2.0f;

}  // namespace

void BarrierController::FixedUpdate() {
    if (!startNow || Modules::statusGame != StatusGame::play) return;
    const glm::vec3 p = transform().position();
    switch (barrierType) {
        case BarrierType::None: DriveVehicle(p); break;
        case BarrierType::pitCoinBag:
            if (p.z <= ShowDistance) {
                auto* animator = GetComponentInParent<engine::Animator>();
                if (animator && animator->IsInState("Idle")) animator->SetTrigger("drop");
            }
            break;
        case BarrierType::RockBoll: Roll(p, false); break;
        case BarrierType::Wood: Roll(p, true); break;
        case BarrierType::ShortStone: Rise(p); break;
        case BarrierType::MidStone:
        case BarrierType::HighStone: Fall(p); break;
    }
}

void BarrierController::DriveVehicle(glm::vec3 p) {
    const float nearEnd = p.z - lengthBarrier / 2.0f;
    if (nearEnd <= Modules::rangeRunObj) {
        p.z += speedMove * Modules::speedGame;
        transform().SetPosition(p);
    }
    if (nearEnd <= -lengthBarrier - Modules::rangeHireBack - farMoreHide) {
        gameObject().SetActive(false);
        return;
    }
    if (statusPlay || p.z > distancePlay) return;
    statusPlay = true;
    const engine::GameObject* hero = Modules::mainCharacter.Get();
    if (!hero) return;
    const glm::vec3 h = hero->transform().position();
    if (std::fabs(h.y - p.y) >= kHornHeight || std::fabs(h.x - p.x) >= kHornSide) return;
    if (world().random().Range(0, 100) >= percentPlay) return;
    if (audioHorn) Modules::PlayAudioClipFree(audioHorn, false);
    if (listLights) listLights->SetActive(true);
}

void BarrierController::Roll(glm::vec3 p, bool log) {
    if (log && p.z < kLogSoundEndsZ) Modules::StopAudioClipLoop(Modules::woodMove, transform());
    if (p.z > ShowDistance) return;
    p.z += speedMove * Modules::speedGame;
    transform().SetPosition(p);
    if (auto* roller = GetComponentInChildren<ItemRoll>(true)) roller->startRoll = true;
    if (log && !playAudio) {
        playAudio = true;
        Modules::PlayAudioClipLoop(Modules::woodMove, transform());
    }
}

void BarrierController::Rise(glm::vec3 p) {
    if (!canMove || p.z > ShowDistance) return;
    if (p.y < 0.0f) {
        p.y += kRiseStep * Modules::speedGame;
        transform().SetPosition(p);
        if (!playAudio) {
            playAudio = true;
            Modules::PlayAudioClipFree(Modules::barrierLand, true);
        }
        return;
    }
    Settle(p);
}

void BarrierController::Fall(glm::vec3 p) {
    if (!canMove || p.z > ShowDistance) return;
    if (p.y > 0.0f) {
        if (p.y < kLandSoundBelow && !playAudio) {
            playAudio = true;
            Modules::PlayAudioClipFree(Modules::barrierLand, true);
        }
        p.y -= kFallStep * Modules::speedGame;
        transform().SetPosition(p);
        return;
    }
    Settle(p);
}

// A stone that has passed the ground is put on it; one standing exactly at y 0 is not moved.
void BarrierController::Settle(glm::vec3 p) {
    if (p.y != 0.0f) {
        transform().SetPosition({p.x, 0.0f, p.z});
        canMove = false;
    }
}

}  // namespace qv
