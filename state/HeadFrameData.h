#pragma once
// One head icon or frame (json/headframes.json, hand-set).

#include "engine/json/JsonRecord.h"

#include <string>

namespace qv {

struct HeadFrameData final {
    int uniqueId = 0;
    int id = 0;  // 50001 upward
    int type = 0;  // 1 head icon, 2 frame
    std::string icon;  // sprite name
    std::string name;  // head icon: the cloth id in decimal that unlocks it; frame: keyed text id
    std::string desc;  // keyed text id
    int unlockCondition = 0;  // not read
    int consumeCount = 0;  // not read

    QV_JSON_FIELDS(HeadFrameData, uniqueId, id, type, icon, name, desc, unlockCondition, consumeCount)
};

}  // namespace qv
