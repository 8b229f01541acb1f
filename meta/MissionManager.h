#pragma once
// The daily-mission manager, a component single instance that may be absent (callers skip their
// report then). For now it records the reports it is given; the missions themselves, their
// progress and toasts come with the meta-game.

#include "meta/MissionKindID.h"
#include "state/NewMissionDatabase.h"
#include "state/SingletonBehaviour.h"

#include <optional>
#include <vector>

namespace qv {

class MissionManager final : public SingletonBehaviour<MissionManager> {
public:
    struct Report {
        int id = 0;          // a MissionKindID
        float getCount = 0;
    };

    void UpdateMission(int id, float getCount) { reports.push_back({id, getCount}); }
    void UpdateMission(MissionKindID id, float getCount) { UpdateMission(static_cast<int>(id), getCount); }
    // A report to the manager when there is one; without it the report is dropped.
    static void UpdateMissionIfPresent(MissionKindID id, float getCount) {
        if (MissionManager* missions = Instance()) missions->UpdateMission(id, getCount);
    }
    void UpdateCollectItemMission(int getCount) { collectItemReports.push_back(getCount); }

    std::vector<Report> reports;
    std::vector<int> collectItemReports;

    // ---- current missions
    // The player's current missions, a Clone of the mission table; none before they are set up.
    // Rows carry prog 0 while running, 1 when finished and not claimed, -1 when claimed.
    std::optional<NewMissionDatabaseTable> currentNewMission;

    // The first current mission whose `type` equals `type` (2: the collect-item mission); null
    // when there is none or the missions are not set up.
    NewMissionData* FindMissionByType(int type) {
        if (!currentNewMission) return nullptr;
        for (NewMissionData& mission : currentNewMission->NewMissionInfo) {
            if (mission.type == type) return &mission;
        }
        return nullptr;
    }
    // ---- end of current missions
};

}  // namespace qv
