/*
 * Starts a pickup burst and reports whether it still runs. The first child's system answers for
 * the whole burst, so its length decides when the instance counts as free.
 */
#include "run/PlayParticle.h"

#include "state/Modules.h"

#include "engine/render/ParticleSystem.h"

namespace qv {

bool PlayParticle::IsPlay() const {
    const engine::Transform* first = transform().childCount() > 0 ? transform().GetChild(0) : nullptr;
    const engine::ParticleSystem* system = first ? first->gameObject().GetComponent<engine::ParticleSystem>() : nullptr;
    return system && system->isPlaying();
}

void PlayParticle::Play(bool isCoins) {
    Modules::PlayAudioClipFree(audioPlay, isCoins);
    // A child without a particle system is passed over.
    for (int i = 0; i < transform().childCount(); ++i) {
        if (auto* system = transform().GetChild(i)->gameObject().GetComponent<engine::ParticleSystem>()) system->Play();
    }
}

}  // namespace qv
