#pragma once
// The bag rows in the cloud copy of the profile.

#include "state/BagData.h"

#include "engine/json/JsonRecord.h"

#include <vector>

namespace qv {

struct BagClass final {
    std::vector<BagData> bagDatas;

    QV_JSON_FIELDS(BagClass, bagDatas)
};

}  // namespace qv
