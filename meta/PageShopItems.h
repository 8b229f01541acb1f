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
    // Opens the shop on a tab (1 the upgrades). The shop has no look yet: the page says so in
    // the log and goes back to the main page, with the menu music on again and the menu state
    // after a game over.
    void CallStart(int indexTab);

    int redRefreshes = 0;

    // The top bar's shortcuts: the row to scroll to (1 hoverboards, 2 coins and keys) and the
    // page's openings (`starts`, `startTab`). For now they keep what they were asked; the rows
    // come with the shop.
    void ScrollToPoint(int point) { scrolledTo = point; }
    int scrolledTo = 0;
    int starts = 0;
    int startTab = -1;
};

}  // namespace qv
