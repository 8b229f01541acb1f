#pragma once
// The in-run consumable button. It names its consumable; pressing it comes with the meta-game.

#include "engine/core/World.h"

#include <string>

namespace qv {

class ButtonItemBuy final : public engine::ComponentOf<ButtonItemBuy> {
public:
    std::string codeItem;  // "headStart" or "scoreBooster"
};

}  // namespace qv
