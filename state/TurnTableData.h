#pragma once
// One slot row of the prize wheel (json/turntable).

#include "state/TableCells.h"
#include "engine/json/JsonRecord.h"

#include <string>

namespace qv {

struct TurnTableData final {
    int uniqueId = 0;
    int id = 0;
    int awardId = 0;  // item id won
    int awardIconId = 0;
    int count = 0;
    std::string probability;  // "lo,hi" per mille: a draw r in 0..999 wins when lo <= r < hi
    std::string angleRange;  // "lo,hi" degrees: the wheel stops at an angle drawn between them
    int slot = 0;  // wheel position 0 to 7
    int priority = 0;  // 1 the normal row; another value replaces it once its cloth prize is owned

    // Parsed by the loader. A cell that did not parse becomes an empty range (never drawn) and
    // the slot's whole 45 degree sector respectively.
    IntRange probabilityRange;
    FloatRange angle;

    // Copies every field of `source`, in field order.
    void Clone(const TurnTableData& source) { *this = source; }

    QV_JSON_FIELDS(TurnTableData, uniqueId, id, awardId, awardIconId, count, probability, angleRange, slot, priority)
};

}  // namespace qv
