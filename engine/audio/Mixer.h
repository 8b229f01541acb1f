#pragma once
// The sound back end behind every AudioSource: a set of voices, each playing one clip at a volume
// and pitch, looped or once. Headless it is the RecordingMixer; in the window an OpenAL mixer
// (engine/audio/openal/) implements the same interface. Sources never talk to a device directly.
//
// Time: a mixer runs on the world's unscaled clock, never the wall clock, so sounds go on while
// the game is paused (time scale 0) and stop with a freeze. Advance is told that clock once per
// frame, before any component runs, and every call in the frame acts at that moment.
//
// Contract for every implementation:
//   - Start plays from the clip's beginning, whatever the voice did before.
//   - A voice that is not looped ends by itself after length / pitch seconds of playing time;
//     paused time does not count. Pitch 0 holds the sound where it is: it plays on (State reads
//     Playing) until stopped. Pitch is in [0, 3] and volume in [0, 1] (the sources clamp them).
//   - State of an unknown or destroyed voice is Stopped; calls on it do nothing.

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <memory>

namespace engine {

class Mixer {
public:
    // 0 is never a voice.
    using VoiceId = std::uint32_t;

    struct VoiceSettings {
        float volume = 1.0f;  // 0..1
        float pitch = 1.0f;   // playback speed factor, 0..3
        bool loop = false;
    };
    enum class VoiceState { Stopped, Playing, Paused };

    virtual ~Mixer() = default;

    virtual VoiceId CreateVoice() = 0;
    virtual void DestroyVoice(VoiceId voice) = 0;

    // A null clip stops the voice.
    virtual void Start(VoiceId voice, std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) = 0;
    // Volume, pitch and loop of a voice, playing or not; the position is kept.
    virtual void Apply(VoiceId voice, const VoiceSettings& settings) = 0;
    virtual void Pause(VoiceId voice) = 0;
    // Goes on from where Pause held it; nothing unless paused.
    virtual void Resume(VoiceId voice) = 0;
    virtual void Stop(VoiceId voice) = 0;

    virtual VoiceState State(VoiceId voice) const = 0;
    // Seconds into the clip (at pitch 1); 0 when stopped.
    virtual float Position(VoiceId voice) const = 0;

    // The world's unscaled time in seconds; never goes back.
    virtual void Advance(double unscaledSeconds) = 0;

protected:
    Mixer() = default;
};

}  // namespace engine
