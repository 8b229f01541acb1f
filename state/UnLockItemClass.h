#pragma once
// One unlock price of a hero cloth or board: the item paid and how many. Of a template's list the
// first entry is the price; an itemId of -1 marks something won, never bought.

namespace qv {

struct UnLockItemClass final {
    int itemId = 0;
    int count = 0;
};

}  // namespace qv
