#pragma once
// The reward pop-up, on the page root Modules::containGetItem. The pop-up has no look yet:
// ShowItems names the awards in the log, hides the pop-up and runs its close action at once, so
// the caller's grant follows as if the player had closed it.

#include "state/Award.h"

#include "engine/core/World.h"

#include <functional>
#include <vector>

namespace qv {

class GetItemsController final : public engine::ComponentOf<GetItemsController> {
public:
    // `callBack` (may be empty) runs when the pop-up closes; `beAuto` closes it by itself.
    void ShowItems(const std::vector<Award>& awards, std::function<void()> callBack, bool beAuto);
};

}  // namespace qv
