#pragma once
// The daily missions: a component single instance of the main scene that owns the day's set of
// up to three missions, one per kind, drawn from the mission table and kept in the profile. The
// run and the pages report progress to it by mission kind; a report that finishes a mission
// raises a toast. Callers that may run without a main scene skip their report when there is no
// instance.
//
// Saved under "missionVersion", "missionsUpdateTime", "NewMission" (the set as JSON) and
// "currentDoneMission" (the ids done today, joined with ",").

#include "meta/MissionKindID.h"
#include "state/NewMissionDatabase.h"
#include "state/SingletonBehaviour.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qv {

class MissionManager final : public SingletonBehaviour<MissionManager> {
public:
    // The mission's `prog` values.
    static constexpr int kUnDone = 0;
    static constexpr int kComplete = 1;
    static constexpr int kReceived = -1;
    // `collectType`: one report of the run's running count must reach the target, or reports add up.
    static constexpr int kSingleReport = 1;
    static constexpr int kAddedUp = 2;
    // `type` of the collect-item missions.
    static constexpr int kCollectItemType = 2;
    // The version taken for a profile that never stored one.
    static constexpr const char* kFirstMissionVersion = "1.1.61";

    // Loads the day's set, or draws and saves a new one on a new day, a new app version or a
    // missing or unreadable saved set.
    void InitMission();

    // A progress report for the open mission of kind `id`; ignored while the first-run tutorial
    // is pending, and for a kind that is not in the set or whose mission is no longer open.
    void UpdateMission(int id, float getCount);
    void UpdateMission(MissionKindID id, float getCount) { UpdateMission(static_cast<int>(id), getCount); }
    // A report to the manager when there is one; without it the report is dropped.
    static void UpdateMissionIfPresent(MissionKindID id, float getCount) {
        if (MissionManager* missions = Instance()) missions->UpdateMission(id, getCount);
    }
    // A report for the set's collect-item mission, whatever its kind.
    void UpdateCollectItemMission(int getCount);

    // The first mission of the set with that `type` (2: the collect-item mission), `id` or kind;
    // null when there is none or the missions are not set up.
    NewMissionData* FindMissionByType(int type);
    NewMissionData* FindMission(int id);
    NewMissionData* FindMissionBySameKindType(int sameKindType);

    // Writes the set and the time of this save; the ids done today.
    void SaveMissions();
    void SaveDoneMission();

    // Ids of the missions done today, in the order they were done.
    std::vector<int> currentDoneMission;
    // The player's current missions; none before they are set up. Rows carry prog 0 while
    // running, 1 when finished and not claimed, -1 when claimed.
    std::optional<NewMissionDatabaseTable> currentNewMission;
    // Time stamp (ms) of the last save of the set; 0 forces a new set.
    std::int64_t currentMissionUpdateTime = 0;
    // The app version the set was made for.
    std::string missionVersion;

private:
    void InitMissionDone(bool clear);
    void CreateThreeNewMission();
    std::optional<NewMissionData> GetOneNewMission();
    void CallNotice(const NewMissionData& mission);
    // The saved set, or none when it cannot be read (logged).
    static std::optional<NewMissionDatabaseTable> ParseSavedSet(const std::string& text);
};

}  // namespace qv
