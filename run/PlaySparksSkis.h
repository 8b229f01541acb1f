#pragma once
// The board's sparks while the hero rides along a wall: one side's system restarted.

#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"

namespace qv {

class PlaySparksSkis final : public engine::ComponentOf<PlaySparksSkis> {
public:
    engine::Ref<engine::ParticleSystem> parLeft;
    engine::Ref<engine::ParticleSystem> parRight;

    void DeclareRefs(engine::RefVisitor& v) override { v(parLeft, parRight); }

    // Stops and restarts the left (true) or right (false) system.
    void PlayParticle(bool leftSide);
};

}  // namespace qv
