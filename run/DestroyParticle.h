#pragma once
// A one-off effect: plays its sound (one drawn from listSound when that has entries) and destroys
// itself timeMore seconds plus its particle system's duration later; a negative timeMore keeps it.

#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"

#include <memory>
#include <vector>

namespace qv {

class DestroyParticle final : public engine::ComponentOf<DestroyParticle> {
public:
    std::shared_ptr<const engine::AudioClip> sound;
    std::vector<std::shared_ptr<const engine::AudioClip>> listSound;
    float timeMore = 0.0f;  // seconds

    void Start() override;
};

}  // namespace qv
