#pragma once
// One row of the bag: an event item (ids 20006 to 20010) and how many the player holds.

#include "engine/json/JsonRecord.h"

namespace qv {

struct BagData final {
    int uniqueId = 0;
    int id = 0;
    int count = 0;

    // Copies every field of `data` into this row.
    void Clone(const BagData& data) { *this = data; }

    QV_JSON_FIELDS(BagData, uniqueId, id, count)
};

}  // namespace qv
