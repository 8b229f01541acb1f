#pragma once
// One band of the new-high-score reward (json/highscorereward).

#include "state/TableCells.h"
#include "engine/json/JsonRecord.h"

#include <string>

namespace qv {

struct HighScoreRewardData final {
    int uniqueId = 0;
    int id = 0;
    int awardId = 0;
    int awardIconId = 0;
    int count = 0;
    std::string probability;  // "lo,hi" per mille, as on the prize wheel

    // Parsed by the loader; an empty range (never drawn) when the cell did not parse.
    IntRange probabilityRange;

    QV_JSON_FIELDS(HighScoreRewardData, uniqueId, id, awardId, awardIconId, count, probability)
};

}  // namespace qv
