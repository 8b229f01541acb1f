/*
 * Rebuilds a milestone table from state-only row copies, whose icon and count fields stay 0.
 */
#include "state/MilestoneDatabase.h"

namespace qv {

void MilestoneDatabase::MilestoneDatabaseInner::MilestoneDatabaseTable::Clone(const std::vector<MilestoneData>& source) {
    // Filled aside and moved in last, so `source` may be this table's own MilestoneInfo.
    std::vector<MilestoneData> rows;
    rows.reserve(source.size());
    for (const MilestoneData& row : source) {
        MilestoneData copy;
        copy.Clone(row);
        rows.push_back(copy);
    }
    MilestoneInfo = std::move(rows);
}

}  // namespace qv
