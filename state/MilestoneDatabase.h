#pragma once
// The milestone table family: the file "json/milestone" is the JSON of MilestoneDatabase,
// {"milestone":{"Milestone":{"MilestoneInfo":[rows]}}}; the player's claim states (profile key
// "mileState") are the JSON of the table level alone, {"MilestoneInfo":[rows]}.

#include "state/MilestoneData.h"

#include "engine/json/JsonRecord.h"

#include <vector>

namespace qv {

struct MilestoneDatabase final {
    struct MilestoneDatabaseInner final {
        struct MilestoneDatabaseTable final {
            std::vector<MilestoneData> MilestoneInfo;

            // Replaces the rows with new rows filled by MilestoneData::Clone from `source`, in order.
            void Clone(const std::vector<MilestoneData>& source);

            QV_JSON_FIELDS(MilestoneDatabaseTable, MilestoneInfo)
        };

        MilestoneDatabaseTable Milestone;

        QV_JSON_FIELDS(MilestoneDatabaseInner, Milestone)
    };

    MilestoneDatabaseInner milestone;

    QV_JSON_FIELDS(MilestoneDatabase, milestone)
};

using MilestoneDatabaseInner = MilestoneDatabase::MilestoneDatabaseInner;
using MilestoneDatabaseTable = MilestoneDatabase::MilestoneDatabaseInner::MilestoneDatabaseTable;

}  // namespace qv
