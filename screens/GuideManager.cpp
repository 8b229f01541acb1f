#include "screens/GuideManager.h"

#include "state/Modules.h"
#include "state/SaveLoadData.h"

namespace qv {

void GuideManager::Awake() {
    SingletonBehaviour<GuideManager>::Awake();
    const std::string saved = SaveLoadData::LoadData("lastDoneGuideId", true);
    int start = 0;
    if (saved.empty()) {
        start = Modules::gameGuide == "YES" ? kFirstStep : kFirstStepAfterRunTutorial;
    } else {
        start = Modules::IntParseFast(saved);
        // A saved step past the first means the in-run tutorial is behind the player.
        if (start > kFirstStep) {
            Modules::gameGuide = "NO";
            Modules::SaveGameGuide();
        }
    }
    lastDoneGuideId = start;
    currentExcuteGuideId = start;
}

}  // namespace qv
