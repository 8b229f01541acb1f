#pragma once
// One season milestone: the season points it needs, its normal and premium awards, and, in the
// player's copy, whether each was claimed (0 not, 1 claimed) and the season of the copy (first row).

#include "engine/json/JsonRecord.h"

namespace qv {

struct MilestoneData final {
    int uniqueId = 0;
    int id = 0;
    int mileage = 0;
    int awardId = 0;
    int awardIconId = 0;
    int awardCount = 0;
    int vipAwardId = 0;
    int vipAwardIconId = 0;
    int vipAwardCount = 0;
    int normalState = 0;
    int vipState = 0;
    int season = 0;

    // Copies the state of `source` (uniqueId, id, mileage, awardId, normalState, vipState,
    // season); the icon and count fields keep their values, so a player's copy carries state and
    // the award details are read from the loaded table.
    void Clone(const MilestoneData& source);

    QV_JSON_FIELDS(MilestoneData, uniqueId, id, mileage, awardId, awardIconId, awardCount, vipAwardId, vipAwardIconId,
                   vipAwardCount, normalState, vipState, season)
};

}  // namespace qv
