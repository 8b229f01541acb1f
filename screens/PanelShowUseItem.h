#pragma once
// The timer card of one running power-up. For now it holds its kind and whether it was ended
// early; the count-down comes with the screens.

#include "engine/core/World.h"
#include "state/TypeItems.h"

namespace qv {

class PanelShowUseItem final : public engine::ComponentOf<PanelShowUseItem> {
public:
    TypeItems codeItemNow = TypeItems::coin;

    // Ends the card at its next physics step; with true the removal of its kind still runs.
    void RemovePanel(bool handleContentInput) {
        removeAsked = true;
        removeRunsCallback = handleContentInput;
    }

    bool removeAsked = false;
    bool removeRunsCallback = false;
};

}  // namespace qv
