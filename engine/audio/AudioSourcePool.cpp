/*
 * Plays one-shot sounds on a list of sources, skipping references that no longer resolve.
 */
#include "engine/audio/AudioSourcePool.h"

namespace engine {

void AudioSourcePool::Fill(int count) {
    for (int i = 0; i < count; ++i) sources.emplace_back(gameObject().AddComponent<AudioSource>());
}

// A paused source is not playing, so it counts as free and loses the sound it held.
AudioSource* AudioSourcePool::NextSource() const {
    AudioSource* first = nullptr;
    for (const Ref<AudioSource>& ref : sources) {
        AudioSource* source = ref.Get();
        if (!source) continue;
        if (!source->isPlaying()) return source;
        if (!first) first = source;
    }
    return first;
}

AudioSource* AudioSourcePool::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volume, float pitch) {
    if (!clip) return nullptr;
    AudioSource* source = NextSource();
    if (!source) return nullptr;
    // SetClip does not stop a source that already has this clip, and the new pitch and volume
    // would otherwise reach the old sound.
    source->Stop();
    source->SetClip(clip);
    source->SetLoop(false);
    source->SetPitch(pitch);
    source->SetVolume(volume);
    source->Play();
    return source;
}

}  // namespace engine
