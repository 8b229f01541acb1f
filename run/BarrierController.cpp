#include "run/BarrierController.h"

#include "run/ItemInformation.h"
#include "run/ItemRoll.h"

namespace qv {

// The tutorial, game-state, take-off and flight gates read the game-state record and join
// CallStart with it, as do the per-step motions; until then every obstacle is armed as in play.
void BarrierController::CallStart() {
    playAudio = false;
    canMove = true;
    if (barrierType == BarrierType::None) {
        const int roll = world().random().Range(0, 100);
        if (roll >= percentShow) {
            ArmSubstitute();
            gameObject().SetActive(false);
            return;
        }
    }
    if (barrierType == BarrierType::RockBoll || barrierType == BarrierType::Wood) {
        if (auto* roller = GetComponentInChildren<ItemRoll>(true)) roller->startRoll = false;
    }
    ArmPickupsOnTop();
    if (listLights) listLights->SetActive(false);
    statusPlay = false;
    startNow = true;
}

void BarrierController::ArmSubstitute() {
    engine::GameObject* other = objectOther.Get();
    if (!other) return;
    other->SetActive(true);
    if (auto* barrier = other->GetComponent<BarrierController>()) {
        barrier->CallStart();
    } else if (auto* item = other->GetComponent<ItemInformation>()) {
        item->CallStart();
    } else {
        const engine::Transform& t = other->transform();
        for (int i = 0; i < t.childCount(); ++i) {
            engine::GameObject& child = t.GetChild(i)->gameObject();
            child.SetActive(true);
            if (auto* pickup = child.GetComponent<ItemInformation>()) pickup->CallStart();
        }
    }
}

void BarrierController::ArmPickupsOnTop() {
    const engine::Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) {
        if (auto* item = t.GetChild(i)->gameObject().GetComponent<ItemInformation>()) item->CallStart();
    }
}

}  // namespace qv
