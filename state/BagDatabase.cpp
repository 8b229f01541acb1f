/*
 * Copies bag rows into the table.
 */
#include "state/BagDatabase.h"

namespace qv {

void BagDatabase::BagDatabaseInner::BagDatabaseTable::Clone(const std::vector<BagData>& source) {
    // Filled apart from BagInfo and moved in last, so `source` may even be BagInfo itself.
    std::vector<BagData> rows;
    rows.reserve(source.size());
    for (const BagData& row : source) {
        BagData copy;
        copy.Clone(row);
        rows.push_back(copy);
    }
    BagInfo = std::move(rows);
}

}  // namespace qv
