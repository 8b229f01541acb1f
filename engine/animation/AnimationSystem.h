#pragma once
// The world service that advances every active and enabled clip player and animator once per
// frame, after Update, timed calls and routines and before LateUpdate (World.h, step 6), in the
// order they were enabled. It also runs at time scale 0, where scaled players get no time and
// unscaled ones go on. Players add it themselves (World::AddService) when first enabled.

#include "engine/animation/AnimatedComponent.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldService.h"

#include <vector>

namespace engine {

class AnimationSystem final : public WorldService {
public:
    void Register(AnimatedComponent& player);
    void Unregister(const AnimatedComponent& player);
    void OnAfterRoutines() override;

private:
    std::vector<Ref<AnimatedComponent>> players;
};

}  // namespace engine
