#include "screens/GameOverManager.h"

#include "run/CurvedController.h"
#include "state/Modules.h"

namespace qv {

void GameOverManager::Init() {
    ++calls;
    Modules::usePitCar = false;
    if (CurvedController* curved = CurvedController::Instance()) curved->ResetCurved();
    Modules::PlayAudioClipFree(Modules::loseSound, false);
}

}  // namespace qv
