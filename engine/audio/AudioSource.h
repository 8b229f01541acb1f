#pragma once
// A sound source on a scene object: one clip at a time, with volume, pitch and loop, played through
// the world's mixer (AudioService). isPlaying comes from the mixer: headless from the clip's
// length and the pitch on the unscaled clock, in the window from the device.
//
//   - Play starts the clip from its beginning, also when it is already playing.
//   - Pause holds it; UnPause goes on from there. A paused source is not playing.
//   - Stop ends it; a clip played once also ends by itself after length / pitch seconds.
//   - Pitch 0 holds the sound: it plays on until stopped.
//   - Disabling the source or deactivating its object stops it; with playOnAwake it starts each
//     time it is enabled. Play on a source that is not active and enabled is refused (logged
//     once), as there is nothing to hear it through.
//   - A copy (Instantiate) has the same clip and settings and is not playing.

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/core/World.h"

#include <cstdint>
#include <memory>

namespace engine {

class AudioService;

class AudioSource final : public ComponentOf<AudioSource> {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& clip() const { return sound; }
    // A different clip stops what the source plays; the same clip changes nothing.
    void SetClip(std::shared_ptr<const AudioClip> clip);

    float volume() const { return settings.volume; }
    // Clamped to [0, 1]; applies at once to a playing sound.
    void SetVolume(float volume);
    float pitch() const { return settings.pitch; }
    // Playback speed factor, clamped to [0, 3]; applies at once.
    void SetPitch(float pitch);
    bool loop() const { return settings.loop; }
    void SetLoop(bool loop);
    bool playOnAwake = false;

    void Play();
    void Pause();
    void UnPause();
    void Stop();
    bool isPlaying() const;
    bool isPaused() const;
    // Seconds into the clip (0 when stopped).
    float time() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The voice to play on, made (or made again after a mixer change) when needed.
    Mixer::VoiceId EnsureVoice();
    // The voice if it still belongs to the current mixer, else 0.
    Mixer::VoiceId LiveVoice() const;
    void ReleaseVoice();
    void PushSettings();

    std::shared_ptr<const AudioClip> sound;
    Mixer::VoiceSettings settings;
    AudioService* service = nullptr;  // set with the voice; services outlive every object
    Mixer::VoiceId voice = 0;
    std::uint32_t voiceGeneration = 0;
};

}  // namespace engine
