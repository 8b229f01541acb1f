#pragma once
// The shop page. For now it counts the refreshes of its red dots; the dots themselves (heroes,
// boards, upgrades) come with the shop.

#include "engine/core/World.h"

namespace qv {

class PageShopItems final : public engine::ComponentOf<PageShopItems> {
public:
    void RefreshRed() { ++redRefreshes; }
    // The home button: not built yet (the shop's own work), it does nothing so far.
    void ButtonGoHomeClick() {}

    int redRefreshes = 0;
};

}  // namespace qv
