// The speed ramps: the run's slow rise and the bonus road's quick build-up.
#include "run/TerrainController.h"

#include "state/Modules.h"

namespace qv {

namespace {

constexpr float kRankCapBelow = 0.4f;     // a ranked game's cap is this far below maxSpeedGame
constexpr float kBonusStep = 0.75f;       // added every kBonusPeriod seconds
constexpr float kBonusPeriod = 0.25f;
constexpr float kBonusTop = 10.0f;

}  // namespace

// The speed may stand one step above the cap until the next tick clamps it and ends the ramp.
void TerrainController::UpdateSpeedMap() {
    if (Modules::statusGame == StatusGame::play) {
        const float cap = Modules::gameType == GameType::Rank ? Modules::maxSpeedGame - kRankCapBelow
                                                              : Modules::maxSpeedGame;
        if (Modules::speedGame > cap) {
            Modules::speedGame = cap;
            return;
        }
        Modules::speedGame += stepSpeedMove;
    }
    Invoke(&TerrainController::UpdateSpeedMap, timeChangeSpeed);
}

void TerrainController::UpdateSpeedBack() {
    Modules::speedGame += kBonusStep;
    if (Modules::speedGame < kBonusTop) Invoke(&TerrainController::UpdateSpeedBack, kBonusPeriod);
}

}  // namespace qv
