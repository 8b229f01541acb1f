#pragma once
// An eaten-pickup burst of the effect pools: a sound and the particle systems of its children
// (every child carries one). The pools hand out the first instance that is not playing.

#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"

#include <memory>

namespace qv {

class PlayParticle final : public engine::ComponentOf<PlayParticle> {
public:
    std::shared_ptr<const engine::AudioClip> audioPlay;

    // Whether the first child's system is playing (false without a child or system).
    bool IsPlay() const;
    // Plays the sound once (with the coin pitch when isCoins) and starts every child's system.
    void Play(bool isCoins);
};

}  // namespace qv
