#pragma once
// One mission of the daily-mission pool (json/newmission). A copy made with Clone carries one player's progress.

#include "engine/json/JsonRecord.h"

#include <string>

namespace qv {

struct NewMissionData final {
    int uniqueId = 0;
    int id = 0;  // kind x 100 + level; collect-item missions 2001 upward
    int sameKindType = 0;  // the MissionKindID that advances it (101 to 115)
    int level = 0;  // step within its kind, from 1
    int collectType = 0;  // 2: reports add up; 1: one report of at least total finishes it
    int type = 0;  // mission group; 2 marks the collect-item missions
    int collectId = 0;  // icon id of the item to collect; 0 for none
    int prog = 0;  // copy state: 0 running, 1 finished not claimed, -1 claimed
    int rewardId = 0;  // item id of the reward
    int rewardIconId = 0;  // icon id of the reward
    int rewardCount = 0;
    float collect = 0.0f;  // progress of a copy
    int total = 0;  // target count
    std::string desc;  // keyed text id, a format with {0} = total
    int beVideo = 0;  // 1 on a copy that offers its reward for a video
    int skipCost = 0;  // not read

    // Copies every field of `source`, in field order.
    void Clone(const NewMissionData& source) { *this = source; }

    QV_JSON_FIELDS(NewMissionData, uniqueId, id, sameKindType, level, collectType, type, collectId, prog, rewardId, rewardIconId, rewardCount, collect, total, desc, beVideo, skipCost)
};

}  // namespace qv
