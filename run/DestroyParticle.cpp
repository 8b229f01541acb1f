/*
 * Does all its work in Start: it picks the sound, plays it and schedules its own destruction.
 */
#include "run/DestroyParticle.h"

#include "state/Modules.h"

#include "engine/render/ParticleSystem.h"

namespace qv {

void DestroyParticle::Start() {
    if (!listSound.empty()) {
        sound = listSound[static_cast<std::size_t>(world().random().Range(0, static_cast<int>(listSound.size())))];
    }
    // A coin burst takes the rising coin pitch.
    Modules::PlayAudioClipFree(sound, sound && sound->name() == "EatCoin");
    // Tested after the sound, so an effect that is kept is still heard.
    if (timeMore < 0.0f) return;
    const engine::ParticleSystem* system = GetComponent<engine::ParticleSystem>();
    // A timeMore of 1 and a duration of 2 give 3 seconds.
    world().Destroy(gameObject(), timeMore + (system ? system->duration : 0.0f));
}

}  // namespace qv
