#pragma once
// The file form of the turntable table: {"turntable": {"TurnTable": {"TurnTableInfo": [rows]}}}.

#include "state/TurnTableData.h"

#include "engine/json/JsonRecord.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace qv {

struct TurnTableDatabase final {
    struct TurnTableDatabaseInner final {
        struct TurnTableDatabaseTable final {
            std::vector<TurnTableData> TurnTableInfo;

            // Replaces the rows with new copies of `source`, in its order; `source` is left as it is.
            void Clone(const std::vector<TurnTableData>& source) {
                std::vector<TurnTableData> copies(source.size());
                for (std::size_t i = 0; i < source.size(); ++i) copies[i].Clone(source[i]);
                TurnTableInfo = std::move(copies);
            }

            QV_JSON_FIELDS(TurnTableDatabaseTable, TurnTableInfo)
        };
        TurnTableDatabaseTable TurnTable;
        QV_JSON_FIELDS(TurnTableDatabaseInner, TurnTable)
    };
    TurnTableDatabaseInner turntable;
    QV_JSON_FIELDS(TurnTableDatabase, turntable)
};

using TurnTableDatabaseTable = TurnTableDatabase::TurnTableDatabaseInner::TurnTableDatabaseTable;

}  // namespace qv
