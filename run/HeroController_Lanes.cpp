#include "run/HeroController.h"

#include "state/Modules.h"

namespace qv {

void HeroController::MoveLeft(bool) {}
void HeroController::MoveRight(bool) {}
void HeroController::MoveUp(bool) {}
void HeroController::MoveDown(bool) {}
void HeroController::UseSkis() {}
void HeroController::AutoControlLast() {}
void HeroController::MoveHero(bool) {}
void HeroController::SetDoneMoveLeftRight() {}
bool HeroController::ResetDown(bool, bool) { return false; }
void HeroController::RemoveGuide() {}
void HeroController::LaneChangeStep(float) {}

}  // namespace qv
