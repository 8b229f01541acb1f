#include "run/HeroController.h"

#include "state/Modules.h"

namespace qv {

void HeroController::SetLaneFollowItem(float) {}
void HeroController::CreateEffectItemFly(float) {}
void HeroController::RemoveEffectItemFly() {}
void HeroController::SetAniAddRocket() {}
void HeroController::SetAniAddJumper() {}
void HeroController::SetAniAddCable() {}
void HeroController::SetAniAddPitCar() {}
void HeroController::SetAniAddBalloon() {}
void HeroController::SetAniAddBonus() {}
void HeroController::RemoveJumperItem(bool) {}
void HeroController::RemoveRocketItem(bool) {}
void HeroController::RemoveCableItem(bool) {}
void HeroController::SetAniRemoveJumperRocketCable() {}
void HeroController::SetFallBalloon() {}
void HeroController::CheckEffectBonusDone() {}
void HeroController::RunEnterForest() {}
void HeroController::RemovePitCar() {}
bool HeroController::HandleFlightTrigger(engine::GameObject&, TypeItems) { return true; }

}  // namespace qv
