#pragma once
// On each power-up model and board template: one attach record per hero body code.

#include "run/SetupItemBody.h"

#include "engine/core/World.h"

#include <string_view>
#include <vector>

namespace qv {

class ItemAddHero final : public engine::ComponentOf<ItemAddHero> {
public:
    std::vector<SetupItemBody> setupItem;

    // The first record for this body code, or null.
    const SetupItemBody* Find(std::string_view codeBody) const {
        for (const SetupItemBody& entry : setupItem) {
            if (entry.codeBody == codeBody) return &entry;
        }
        return nullptr;
    }
};

}  // namespace qv
