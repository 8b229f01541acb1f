#pragma once
// The daily-mission manager, a component single instance that may be absent (callers skip their
// report then). For now it records the reports it is given; the missions themselves, their
// progress and toasts come with the meta-game.

#include "state/SingletonBehaviour.h"

#include <vector>

namespace qv {

class MissionManager final : public SingletonBehaviour<MissionManager> {
public:
    struct Report {
        int id = 0;          // a MissionKindID
        float getCount = 0;
    };

    void UpdateMission(int id, float getCount) { reports.push_back({id, getCount}); }
    void UpdateCollectItemMission(int getCount) { collectItemReports.push_back(getCount); }

    std::vector<Report> reports;
    std::vector<int> collectItemReports;
};

}  // namespace qv
