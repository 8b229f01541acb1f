#pragma once
// The top menu bar: coin, key, hoverboard and best-score counts. For now it keeps the numbers it
// shows; the bar's texts and their count-up come with the screens.

#include "engine/core/World.h"

namespace qv {

class TopMenuPannel final : public engine::ComponentOf<TopMenuPannel> {
public:
    // Shows Modules::totalCoin and remembers it as shown.
    void SetCoin();
    void SetKey();
    void SetSkis();
    // Shows the whole part of Modules::totalScore.
    void SetMax();
    // The quit box of the menu's back key: its texts filled, shown, "TriOpen".
    void OnShowQuitGamePanel();
    engine::Ref<engine::GameObject> quitGamePanel;
    void DeclareRefs(engine::RefVisitor& v) override { ENGINE_FIELDS(v, quitGamePanel); }

    int shownCoin = 0;
    int shownKey = 0;
    int shownSkis = 0;
    long long shownMax = 0;
};

}  // namespace qv
