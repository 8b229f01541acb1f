#include "run/HeroController.h"

#include "state/Modules.h"

namespace qv {

void HeroController::OnTriggerEnter(engine::Collider&) {}
void HeroController::RunFunctionItem(TypeItems, float, bool) {}
void HeroController::RemovePowerItem() {}
void HeroController::RemoveMagnetItem(bool) {}
void HeroController::RemoveXPointItem() {}
void HeroController::RemoveSkisItem(bool) {}
void HeroController::RemoveProgress(TypeItems) {}
void HeroController::UpdateXPoint() {}
void HeroController::AudoHideChallenge() {}
void HeroController::SetAniAddSneaker() {}
void HeroController::SetAniAddMagnet() {}
void HeroController::SetAniRemoveSkis() {}
void HeroController::SetAniRemoveSneaker() {}
void HeroController::SetAniRemoveMagnet() {}
void HeroController::SetAniAfterFall() {}

}  // namespace qv
