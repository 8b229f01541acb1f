#pragma once
// A mission set for tests that follow the run's mission reports: one open mission of every kind
// whose reports add up toward a target no test reaches, so a kind's progress is the sum of its
// reports; the collect-item mission is the one of kind CollectItem. Reports are ignored while the
// first-run tutorial is pending (Modules::gameGuide "YES"): the fixture sets it.

#include "meta/MissionKindID.h"
#include "state/NewMissionData.h"

namespace qv {
class MissionManager;
}

namespace qv::test {

class MissionSet final {
public:
    // An open level-1 mission of that kind (id kind x 100 + 1), described by "m_mission101".
    static NewMissionData Mission(MissionKindID kind, int collectType, int total);
    static void InstallEveryKind(MissionManager& missions);
    // The progress of the mission of that kind; -1 when the set has none.
    static float Collected(MissionManager& missions, MissionKindID kind);
};

}  // namespace qv::test
