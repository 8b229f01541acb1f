#pragma once
// Rocks its object to -5 degrees about z and back, for ever, with the tween library's default
// duration.

#include "engine/core/World.h"

namespace qv {

class ItemSwing final : public engine::ComponentOf<ItemSwing> {
public:
    void Start() override;
};

}  // namespace qv
