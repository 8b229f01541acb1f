#pragma once
// Turns the sky: its material's "_Rotation" follows the game time. Off at the reduced effect
// levels above 1, which skip the per-frame material write.

#include "engine/core/World.h"
#include "engine/render/Material.h"

#include <memory>

namespace qv {

class RotateSkyBox final : public engine::ComponentOf<RotateSkyBox> {
public:
    std::shared_ptr<engine::Material> myMatSky;
    float speed = 1.0f;  // "_Rotation" units per second of game time

    void Update() override;
};

}  // namespace qv
