#pragma once
// One item icon (json/icons.json, the hand-set icon table).

#include "engine/json/JsonRecord.h"

#include <string>

namespace qv {

struct IconData final {
    int uniqueId = 0;
    int id = 0;  // item id or icon id
    std::string icon;  // sprite name
    std::string name;  // keyed text id of the item's name

    QV_JSON_FIELDS(IconData, uniqueId, id, icon, name)
};

}  // namespace qv
