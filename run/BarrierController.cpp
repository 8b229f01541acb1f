/*
 * Arms an obstacle in a fixed order: the gates, the show roll, then the reset of what its motion
 * left behind. A failed gate hides it without a substitute, while a lost roll arms one first. Only
 * an obstacle that passes both arms its pickups and sets startNow, which FixedUpdate waits for.
 */
#include "run/BarrierController.h"

#include "run/ItemInformation.h"
#include "run/ItemRoll.h"
#include "run/ArmingGate.h"
#include "state/Modules.h"

namespace qv {

bool BarrierController::PassesArmingGates() const {
    // At z 60 and length 20 the tested near end is 50.
    if (!ArmingAllowedByGameState(transform().position().z - lengthBarrier / 2.0f)) return false;
    // On the jetpack or the hoverbike short obstacles are left out of a normal game.
    const bool flying = Modules::useRocket || Modules::useCable;
    return !(flying && lengthBarrier <= 3.0f && Modules::gameType == GameType::Normal);
}

void BarrierController::CallStart() {
    playAudio = false;
    canMove = true;
    if (!PassesArmingGates()) {
        gameObject().SetActive(false);
        return;
    }
    if (barrierType == BarrierType::None) {
        const int roll = world().random().Range(0, 100);
        // With percentShow 30, a roll of 29 shows the obstacle and 30 brings the substitute.
        if (roll >= percentShow) {
            ArmSubstitute();
            gameObject().SetActive(false);
            return;
        }
    }
    if (barrierType == BarrierType::RockBoll || barrierType == BarrierType::Wood) {
        if (auto* roller = GetComponentInChildren<ItemRoll>(true)) {
            // An earlier run may have left it rolling; Roll starts it again within ShowDistance.
            roller->startRoll = false;
            Modules::StopAudioClipLoop(Modules::woodMove, transform());
        }
    }
    ArmPickupsOnTop();
    if (listLights) listLights->SetActive(false);
    statusPlay = false;
    startNow = true;
}

void BarrierController::ArmSubstitute() { qv::ArmSubstitute(objectOther.Get()); }

void BarrierController::ArmPickupsOnTop() {
    const engine::Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) {
        if (auto* item = t.GetChild(i)->gameObject().GetComponent<ItemInformation>()) item->CallStart();
    }
}

}  // namespace qv
