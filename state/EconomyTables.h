#pragma once
// The few table rows the economy operations of Modules read: the bag's starting rows, the price
// of a hero cloth, and the head-icon rows of the head-frame table. One place, so that the readers
// do not care where the tables are kept.

#include "state/BagData.h"

#include <optional>
#include <string>
#include <vector>

namespace qv {

class EconomyTables final {
public:
    EconomyTables() = delete;

    struct HeroPrice {
        int id = 0;
        int unlockCondition = 0;  // cloth that must be owned first; 0 none
        int unlockId = 0;         // item paid; below 0 never for sale
        int unlockCount = 0;
        int heroType = 0;  // the hero this cloth dresses, from 1
        std::string unlockDesc;
    };
    struct HeadFrameRow {
        int id = 0;
        int type = 0;  // 1 head icon, 2 frame
        std::string name;
    };

    // The rows of the bag table, in table order; none when the table is not available.
    static std::vector<BagData> BagRows();
    // The hero table row of the cloth, or none.
    static std::optional<HeroPrice> FindHeroCloth(int clothId);
    // Every row of the hero table, in table order.
    static std::vector<HeroPrice> HeroRows();
    // Every row of the head-frame table, in table order.
    static std::vector<HeadFrameRow> HeadFrameRows();
};

}  // namespace qv
