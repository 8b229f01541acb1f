#pragma once
// The cloud groups changed since the last upload, stored as {"keys":["Coins",...]} under
// "RegisterKey" by the cloud save.

#include "engine/json/JsonRecord.h"

#include <string>
#include <vector>

namespace qv {

struct KeyClass final {
    std::vector<std::string> keys;

    QV_JSON_FIELDS(KeyClass, keys)
};

}  // namespace qv
