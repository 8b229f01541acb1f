// The sound helpers of the game state: one-shot effects from the shared pool of sources, with the
// rising pitch of quick coins, and loops on an object's own source.

#include "state/Modules.h"

#include "state/GameHost.h"

#include <algorithm>

namespace qv {
namespace {

bool IsMusicLoop(const std::shared_ptr<const engine::AudioClip>& audio) {
    return audio && (audio == Modules::audioBackgrond || audio == Modules::audioRoadBonus);
}

float GameTime() {
    const engine::World* world = GameHost::World();
    return world ? world->time().time : 0.0f;
}

}  // namespace

void Modules::PlayAudioClipFree(const std::shared_ptr<const engine::AudioClip>& audio, bool typeCoin) {
    if (!audio || volumeAction <= 0) return;
    const float now = GameTime();
    if (typeCoin) {
        if (now - oldTimePlayCoin < 0.1f) return;
        if (oldTime == 0.0f || now - oldTime >= 0.5f) {
            pitchCoin = minPitchCoin;
        } else {
            pitchCoin = std::min(pitchCoin + numChangePith, maxPitchCoin);
        }
        oldTime = now;
    }
    engine::AudioSource* chosen = nullptr;
    engine::AudioSource* first = nullptr;
    for (const engine::Ref<engine::AudioSource>& ref : audioSource) {
        engine::AudioSource* source = ref.Get();
        if (!source) continue;
        if (!first) first = source;
        if (!source->isPlaying()) {
            chosen = source;
            break;
        }
    }
    if (!chosen) chosen = first;
    if (!chosen) return;
    chosen->SetClip(audio);
    if (typeCoin) {
        chosen->SetPitch(pitchCoin);
        oldTimePlayCoin = now;
    } else {
        chosen->SetPitch(1.0f);
    }
    chosen->SetVolume(static_cast<float>(EffectVolume) / 100.0f);
    chosen->Play();
}

void Modules::PlayAudioClipLoop(const std::shared_ptr<const engine::AudioClip>& audio, engine::Transform& tran) {
    engine::GameObject& object = tran.gameObject();
    engine::AudioSource* source = object.GetComponent<engine::AudioSource>();
    // The run's music obeys the music switch and every other loop the effects switch. Switched
    // off, the loop starts nothing, and a music loop that played stops (the settings restart it).
    if (IsMusicLoop(audio) ? volumeBackground <= 0 : volumeAction <= 0) {
        if (source && IsMusicLoop(audio)) source->Stop();
        return;
    }
    if (!source) source = &object.AddComponent<engine::AudioSource>();
    source->SetClip(audio);
    source->SetVolume(static_cast<float>(BGMVolume) / 100.0f);
    source->SetLoop(true);
    source->Stop();
    source->Play();
}

void Modules::StopAudioClipLoop(const std::shared_ptr<const engine::AudioClip>& /*audio*/, engine::Transform& tran) {
    if (engine::AudioSource* source = tran.gameObject().GetComponent<engine::AudioSource>()) source->Stop();
}

}  // namespace qv
