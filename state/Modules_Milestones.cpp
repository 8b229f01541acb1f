// Season milestones: the season distance kept with its season number, the player's per-season
// copy of the milestone table ("mileState") and the red-dot checks of the forest branch.

#include "state/Modules.h"

#include "state/CloudKeys.h"
#include "state/GameDatabase.h"
#include "state/ProfileKeys.h"
#include "state/SaveLoadData.h"
#include "state/SavedNumber.h"

#include "engine/core/Log.h"
#include "engine/json/Json.h"

#include <string>
#include <vector>

namespace qv {
namespace {

std::string Read(std::string_view key) { return SaveLoadData::LoadData(key, true); }
void Save(std::string_view key, int value) { SaveLoadData::SaveData(key, std::to_string(value), true); }

// The rows of the loaded milestone table; none (logged once) without the tables.
const std::vector<MilestoneData>& MilestoneTableRows() {
    static const std::vector<MilestoneData> none;
    if (const GameDatabase* database = GameDatabase::Instance()) return database->milestone.MilestoneInfo;
    engine::log::WarnOnce("season milestones read before the data tables were loaded: the milestone copy has no rows");
    return none;
}

// The saved copy when it can stay: of this season or a later one, with the table's row count.
bool KeepSavedCopy(const std::vector<MilestoneData>& tableRows) {
    const std::string saved = Read(ProfileKeys::kMileState);
    if (saved.empty()) return false;
    auto copy = engine::json::FromJson<MilestoneDatabaseTable>(saved, "mileState");
    if (!copy) return false;  // logged by the reader; a fresh copy replaces it
    Modules::mileState = std::move(copy).Value();
    const std::vector<MilestoneData>& rows = Modules::mileState.MilestoneInfo;
    return !rows.empty() && rows.front().season >= Modules::SeasonVersion && rows.size() == tableRows.size();
}

}  // namespace

int Modules::GetSeasonMilestone() {
    const std::string distance = Read(ProfileKeys::kSeasonMilestone);
    if (distance.empty()) return 0;
    if (Modules::IntParseFast(Read(ProfileKeys::kMileDataVersion)) != SeasonVersion) return 0;
    return Modules::IntParseFast(distance);
}

void Modules::AddMilestone(int value) {
    if (Modules::IntParseFast(Read(ProfileKeys::kMileDataVersion)) == SeasonVersion) {
        Save(ProfileKeys::kSeasonMilestone, value + GetSeasonMilestone());
    } else {
        Save(ProfileKeys::kSeasonMilestone, value);
        Save(ProfileKeys::kMileDataVersion, SeasonVersion);
    }
    MarkCloudGroup(CloudKeys::kCurrentMile);
}

int Modules::GetAllSeasonMilestone() { return Modules::IntParseFast(Read(ProfileKeys::kHighestMile)); }

void Modules::LoadMileData() {
    const std::vector<MilestoneData>& tableRows = MilestoneTableRows();
    if (KeepSavedCopy(tableRows)) return;
    if (tableRows.empty()) {
        // Without the table's rows a fresh copy would erase every claim for good: the saved copy
        // (read above, when it parses) is used as it is and the stored one is left alone.
        engine::log::Warn("the milestone table has no rows: the saved milestone claims are kept unchanged");
        return;
    }
    // A new season or a changed table: every claim of the old copy is forgotten.
    mileState = MilestoneDatabaseTable{};
    mileState.Clone(tableRows);
    if (!mileState.MilestoneInfo.empty()) mileState.MilestoneInfo.front().season = SeasonVersion;
    SaveLoadData::SaveData(ProfileKeys::kMileState, engine::json::ToJson(mileState), true);
}

bool Modules::CheckMileReward() {
    const int distance = GetSeasonMilestone();
    for (const MilestoneData& row : mileState.MilestoneInfo) {
        if (row.mileage > distance) continue;
        const bool premiumWaiting = beVIP && row.vipState == 0;
        const bool normalWaiting = row.normalState == 0 && row.awardId != 0;
        if (premiumWaiting || normalWaiting) return true;
    }
    return false;
}

bool Modules::CheckBeGetRankReward() {
    if (SeasonVersion <= 0) return false;
    const std::string lastRanked = Read(ProfileKeys::kRankRewardVersion);
    if (lastRanked.empty()) return false;
    return SeasonVersion == Modules::IntParseFast(lastRanked) + 1;
}

}  // namespace qv
