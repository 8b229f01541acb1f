/*
 * Copies a milestone row field by field, so a newly added field stays behind until assigned here.
 */
#include "state/MilestoneData.h"

namespace qv {

void MilestoneData::Clone(const MilestoneData& source) {
    uniqueId = source.uniqueId;
    id = source.id;
    mileage = source.mileage;
    awardId = source.awardId;
    normalState = source.normalState;
    vipState = source.vipState;
    season = source.season;
}

}  // namespace qv
