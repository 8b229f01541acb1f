#pragma once
// One possible award of a chest box (json/chestbox).

#include "state/TableCells.h"
#include "engine/json/JsonRecord.h"

#include <cstddef>
#include <string>
#include <vector>

namespace qv {

struct ChestBoxData final {
    int uniqueId = 0;
    int id = 0;  // unique within its boxType
    int boxType = 0;  // box id, 60001 upward
    int awardId = 0;  // item id
    int awardIconId = 0;
    std::string awardCount;  // count tiers "lo,hi;lo,hi": a count is drawn from lo to hi - 1
    std::string probability;  // tier bounds "0,...,100", one more than the tiers
    int weight = 0;  // relative weight in the draw of rows

    // Parsed and checked by the loader: one tier per awardCount tier and one more bound than
    // tiers, starting at 0, rising, ending at 100. A row whose cells are unusable keeps one tier
    // {1,2} with bounds {0,100} and weight 0, so it is never drawn.
    std::vector<IntRange> countTiers;
    std::vector<int> tierBounds;

    // The tier of a draw r in 0..99: the i with bound i <= r < bound i+1; tier 0 when none.
    int TierOf(int roll) const {
        for (std::size_t i = 0; i + 1 < tierBounds.size() && i < countTiers.size(); ++i) {
            if (tierBounds[i] <= roll && roll < tierBounds[i + 1]) return static_cast<int>(i);
        }
        return 0;
    }

    QV_JSON_FIELDS(ChestBoxData, uniqueId, id, boxType, awardId, awardIconId, awardCount, probability, weight)
};

}  // namespace qv
