/*
 * Settles whether content may arm in the present game state, and starts what replaces content that
 * stays hidden. A substitute obstacle goes through its own CallStart, so it meets this gate and
 * its own roll again.
 */
#include "run/ArmingGate.h"

#include "run/BarrierController.h"
#include "run/ItemInformation.h"
#include "state/Modules.h"

#include "engine/core/World.h"

namespace qv {

bool ArmingAllowedByGameState(float nearEndAhead) {
    if (Modules::gameGuide == "YES") return false;
    const bool beyondTakeOff = nearEndAhead > Modules::rangeTakeOff;
    switch (Modules::statusGame) {
        case StatusGame::play: return true;
        case StatusGame::menu:
        case StatusGame::start:
        case StatusGame::flyScene: return beyondTakeOff;
        default:
            // The pit is tested before the bonus effect, so useBonus lifts the distance limit only
            // outside the pit.
            if (Modules::gameBranch == GameBranch::Pit) return beyondTakeOff;
            if (Modules::statusGame == StatusGame::bonusEffect) return Modules::useBonus || beyondTakeOff;
            return false;
    }
}

void ArmSubstitute(engine::GameObject* other) {
    if (!other) return;
    // Shown first, because CallStart may hide an obstacle again when its gates fail.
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

}  // namespace qv
