#include "run/HeroController.h"

#include "state/Modules.h"

namespace qv {

void HeroController::OnCollisionEnter(const engine::Collision&) {}
void HeroController::OnCollisionExit(const engine::Collision&) {}
void HeroController::ColliderWithBarrier(TypeFalling) {}
void HeroController::ColliderObjectSlowSpeed() {}
void HeroController::RebornSkis() {}
void HeroController::BackHero(float) {}
void HeroController::HandleBackHero(float) {}
void HeroController::GetCollWhenBack() {}
void HeroController::SetDoneBackHero() {}
void HeroController::HandleOnTerrain() {}
void HeroController::SetBackObjectFollow() {}
void HeroController::ShowPanelCrack() {}
void HeroController::ShowBoxSaveMe() {}
void HeroController::DestroyBalloon() {}
void HeroController::SetStopGame() {}
float HeroController::GetGroundNear() const { return 0.0f; }
void HeroController::KnockBackStep(float) {}
void HeroController::WorldLimitTest() {}

}  // namespace qv
