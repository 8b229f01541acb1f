/*
 * Nests one struct for each object level of the file, with the tutorial steps in the innermost
 * vector.
 */
#pragma once
// The file form of the guidestep table: {"guidestep": {"GuideStep": {"GuideStepInfo": [rows]}}}.

#include "state/GuideStepData.h"

#include "engine/json/JsonRecord.h"

#include <vector>

namespace qv {

struct GuideStepDatabase final {
    struct GuideStepDatabaseInner final {
        struct GuideStepDatabaseTable final {
            std::vector<GuideStepData> GuideStepInfo;

            // Each level lists its single member here, and its spelling, capitals included,
            // matches the key in the file.
            QV_JSON_FIELDS(GuideStepDatabaseTable, GuideStepInfo)
        };
        GuideStepDatabaseTable GuideStep;
        QV_JSON_FIELDS(GuideStepDatabaseInner, GuideStep)
    };
    GuideStepDatabaseInner guidestep;
    QV_JSON_FIELDS(GuideStepDatabase, guidestep)
};

using GuideStepDatabaseTable = GuideStepDatabase::GuideStepDatabaseInner::GuideStepDatabaseTable;

}  // namespace qv
