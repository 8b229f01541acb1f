#include "run/HeroController.h"

#include "state/Modules.h"

namespace qv {

void HeroController::JumpHero() {}
void HeroController::RiseStep(float) {}
void HeroController::SetFallJumpHero() {}
bool HeroController::SetFallingAfterAction(bool, bool) { return false; }
bool HeroController::CheckNearGround(float) const { return true; }
void HeroController::SetAniFalling() {}
void HeroController::SetDownBonusRoad(int) {}
void HeroController::FlyBalloon() {}
void HeroController::RunFlyBalloon() {}
void HeroController::CheckCeintBlock() {}
void HeroController::PlayEnterPitAni() {}

}  // namespace qv
