#pragma once
// The bag table family: the file "json/bag" is the JSON of BagDatabase,
// {"bag":{"Bag":{"BagInfo":[rows]}}}; the player's bag (profile key "bag") is the JSON of the
// table level alone, {"BagInfo":[rows]}.

#include "state/BagData.h"

#include "engine/json/JsonRecord.h"

#include <vector>

namespace qv {

struct BagDatabase final {
    struct BagDatabaseInner final {
        struct BagDatabaseTable final {
            std::vector<BagData> BagInfo;

            // Replaces the rows with new copies of `source`, in its order; `source` is untouched.
            void Clone(const std::vector<BagData>& source);

            QV_JSON_FIELDS(BagDatabaseTable, BagInfo)
        };

        BagDatabaseTable Bag;

        QV_JSON_FIELDS(BagDatabaseInner, Bag)
    };

    BagDatabaseInner bag;

    QV_JSON_FIELDS(BagDatabase, bag)
};

using BagDatabaseInner = BagDatabase::BagDatabaseInner;
using BagDatabaseTable = BagDatabase::BagDatabaseInner::BagDatabaseTable;

}  // namespace qv
