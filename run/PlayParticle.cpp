#include "run/PlayParticle.h"

#include "engine/render/ParticleSystem.h"

namespace qv {

bool PlayParticle::IsPlay() const {
    const auto* particles = GetComponentInChildren<engine::ParticleSystem>(true);
    return particles && particles->isPlaying();
}

void PlayParticle::Play(bool /*coin*/) {
    gameObject().SetActive(true);
    if (auto* particles = GetComponentInChildren<engine::ParticleSystem>(true)) particles->Play();
}

}  // namespace qv
