#pragma once
// The attachment data of an item model (shoes, magnet, jetpack, board...): one placement per
// hero body. Modules::SetModelUseItem reads it from the item template.

#include "run/SetupItemBody.h"

#include "engine/core/World.h"

#include <vector>

namespace qv {

class ItemAddHero final : public engine::ComponentOf<ItemAddHero> {
public:
    std::vector<SetupItemBody> setupItem;
};

}  // namespace qv
