/*
 * Fills the mission manager with one mission per kind and reads progress back by kind, so a test
 * can compare reports with what was collected.
 */
#include "tests/support/game/MissionSet.h"

#include "meta/MissionManager.h"

namespace qv::test {

NewMissionData MissionSet::Mission(const MissionKindID kind, const int collectType, const int total) {
    NewMissionData mission;
    mission.id = static_cast<int>(kind) * 100 + 1;
    mission.sameKindType = static_cast<int>(kind);
    mission.level = 1;
    mission.collectType = collectType;
    mission.total = total;
    mission.desc = "m_mission101";
    return mission;
}

void MissionSet::InstallEveryKind(MissionManager& missions) {
    missions.currentNewMission.emplace();
    // Relies on the kinds being consecutive from RollDown to GetMagnet; one added outside that
    // range gets no mission. The target, 1000000000, still fits a 32-bit int.
    for (int kind = static_cast<int>(MissionKindID::RollDown); kind <= static_cast<int>(MissionKindID::GetMagnet); ++kind) {
        NewMissionData mission = Mission(static_cast<MissionKindID>(kind), MissionManager::kAddedUp, 1000000000);
        if (kind == static_cast<int>(MissionKindID::CollectItem)) mission.type = MissionManager::kCollectItemType;
        missions.currentNewMission->NewMissionInfo.push_back(mission);
    }
}

// The -1 tells a missing mission from one with no progress yet, which gives 0.
float MissionSet::Collected(MissionManager& missions, const MissionKindID kind) {
    const NewMissionData* mission = missions.FindMissionBySameKindType(static_cast<int>(kind));
    return mission ? mission->collect : -1.0f;
}

}  // namespace qv::test
