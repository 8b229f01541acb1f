#pragma once
// The file form of the skis table: {"skis": {"Skis": {"SkisInfo": [rows]}}}.

#include "state/SkisData.h"

#include "engine/json/JsonRecord.h"

#include <vector>

namespace qv {

struct SkisDatabase final {
    struct SkisDatabaseInner final {
        struct SkisDatabaseTable final {
            std::vector<SkisData> SkisInfo;

            QV_JSON_FIELDS(SkisDatabaseTable, SkisInfo)
        };
        SkisDatabaseTable Skis;
        QV_JSON_FIELDS(SkisDatabaseInner, Skis)
    };
    SkisDatabaseInner skis;
    QV_JSON_FIELDS(SkisDatabase, skis)
};

using SkisDatabaseTable = SkisDatabase::SkisDatabaseInner::SkisDatabaseTable;

}  // namespace qv
