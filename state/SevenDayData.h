#pragma once
// One day of the seven-day reward (json/sevenday), day 1 first.

#include "state/TableCells.h"
#include "engine/json/JsonRecord.h"

#include <string>
#include <vector>

namespace qv {

struct SevenDayData final {
    int uniqueId = 0;
    int id = 0;
    int rewardId = 0;  // not read
    std::string rewardIconId;  // comma-separated item ids, each also its icon
    std::string rewardCount;  // comma-separated counts parallel to rewardIconId
    std::string desc;  // not read

    // Parsed from rewardIconId and rewardCount by the loader: the day's items in cell order.
    // Empty when the cells did not parse (the day then grants nothing, and the loader says why).
    std::vector<ItemCount> rewards;

    QV_JSON_FIELDS(SevenDayData, uniqueId, id, rewardId, rewardIconId, rewardCount, desc)
};

}  // namespace qv
