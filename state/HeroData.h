#pragma once
// One hero cloth (json/hero); a hero's base cloth has heroLevel 1.

#include "state/TableCells.h"
#include "engine/json/JsonRecord.h"

#include <string>
#include <vector>

namespace qv {

struct HeroData final {
    int uniqueId = 0;
    int id = 0;  // cloth id 30001 to 39999
    int heroType = 0;  // hero number from 1
    int heroLevel = 0;  // 1 the base cloth
    int modelScale = 0;
    int unlockCondition = 0;  // cloth that must be owned first; 0 none
    int unlockId = 0;  // item paid; below 0 not for sale (-1 season prize, -2 prize wheel)
    int unlockCount = 0;  // price
    std::string unlockDesc;  // keyed text id
    int smallIcon = 0;
    int bigIcon = 0;
    int clothIcon = 0;
    std::string heroId;  // not read
    std::string skills;  // comma-separated skill codes; "" or "NaN" none
    std::string count;  // values parallel to skills
    std::string heroName;  // keyed text id
    int canVideo = 0;  // 1: may be tried for one run after a video

    // Parsed from skills and count by the loader; empty for none or for cells that did not parse.
    // Code 1: free revives = value; code 2: score boosters = value - 1.
    std::vector<SkillValue> skillValues;

    bool ForSale() const { return unlockId >= 0; }

    QV_JSON_FIELDS(HeroData, uniqueId, id, heroType, heroLevel, modelScale, unlockCondition, unlockId, unlockCount, unlockDesc, smallIcon, bigIcon, clothIcon, heroId, skills, count, heroName, canVideo)
};

}  // namespace qv
