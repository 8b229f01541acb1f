#pragma once
// The file form of the newmission table: {"newmission": {"NewMission": {"NewMissionInfo": [rows]}}}.

#include "state/NewMissionData.h"

#include "engine/json/JsonRecord.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace qv {

struct NewMissionDatabase final {
    struct NewMissionDatabaseInner final {
        struct NewMissionDatabaseTable final {
            std::vector<NewMissionData> NewMissionInfo;

            // Replaces the rows with new copies of `source`, in its order; `source` is left as it is.
            void Clone(const std::vector<NewMissionData>& source) {
                std::vector<NewMissionData> copies(source.size());
                for (std::size_t i = 0; i < source.size(); ++i) copies[i].Clone(source[i]);
                NewMissionInfo = std::move(copies);
            }

            QV_JSON_FIELDS(NewMissionDatabaseTable, NewMissionInfo)
        };
        NewMissionDatabaseTable NewMission;
        QV_JSON_FIELDS(NewMissionDatabaseInner, NewMission)
    };
    NewMissionDatabaseInner newmission;
    QV_JSON_FIELDS(NewMissionDatabase, newmission)
};

using NewMissionDatabaseTable = NewMissionDatabase::NewMissionDatabaseInner::NewMissionDatabaseTable;

}  // namespace qv
