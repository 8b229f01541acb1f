#pragma once
// PlayParticle: a pooled burst effect (world effects). A stand-in with what the pickup pools call:
// whether it plays and playing it; the effects' own behaviour comes with the world effects.

#include "engine/core/World.h"

namespace qv {

class PlayParticle final : public engine::ComponentOf<PlayParticle> {
public:
    bool IsPlay() const;
    // `coin` tells a coin burst from a pickup burst.
    void Play(bool coin);
};

}  // namespace qv
