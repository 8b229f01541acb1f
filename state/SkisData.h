#pragma once
// One board (json/skis).

#include "state/TableCells.h"
#include "engine/json/JsonRecord.h"

#include <string>
#include <vector>

namespace qv {

struct SkisData final {
    int uniqueId = 0;
    int id = 0;
    std::string skisId;  // board code "001" to "007"
    std::string skisName;  // keyed text id
    std::string skills;  // comma-separated skill codes; "" or "NaN" none
    std::string count;  // values parallel to skills
    int unlockCondition = 0;  // not read
    int consumeCount = 0;  // not read

    // Parsed from skills and count. Code 1: score boosters = value - 1; code 2: head start.
    std::vector<SkillValue> skillValues;

    QV_JSON_FIELDS(SkisData, uniqueId, id, skisId, skisName, skills, count, unlockCondition, consumeCount)
};

}  // namespace qv
