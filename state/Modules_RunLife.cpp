#include "state/Modules.h"

namespace qv {

void Modules::ResetGame() {}
bool Modules::HandleReborn() { return false; }
void Modules::Reborn() {}
void Modules::RebornGame() {}
void Modules::HandleGameOver() {}
void Modules::ShowBonusFirst() {}
void Modules::UpdateIndexRunTerrain() {}
void Modules::SetAllowHoverbike(bool) {}
void Modules::CheckShowAds() {}
int Modules::SecondsToTimePerFrame(int) { return 0; }
void Modules::UpdateValueSensitivity() {}
void Modules::ClearTrackAround(const glm::vec3&, float) {}

}  // namespace qv
