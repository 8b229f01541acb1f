/*
 * Prepares the ranked result page: it ends pit car use, reads the two values to show and saves the
 * season number.
 */
#include "screens/ForestOverManager.h"

#include "state/Modules.h"
#include "state/ProfileKeys.h"
#include "state/SaveLoadData.h"

#include <string>

namespace qv {

void ForestOverManager::CallStart() {
    ++calls;
    Modules::usePitCar = false;
    milestoneShow = Modules::GetSeasonMilestone();
    upgradeRed = Modules::CheckCanUpgradeItem();
    SaveLoadData::SaveData(ProfileKeys::kRankRewardVersion, std::to_string(Modules::SeasonVersion), true);
}

}  // namespace qv
