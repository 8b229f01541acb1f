#include "run/ArmingGate.h"

#include "state/Modules.h"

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
            if (Modules::gameBranch == GameBranch::Pit) return beyondTakeOff;
            if (Modules::statusGame == StatusGame::bonusEffect) return Modules::useBonus || beyondTakeOff;
            return false;
    }
}

}  // namespace qv
