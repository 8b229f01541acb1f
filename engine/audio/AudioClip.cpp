/*
 * Makes immutable clips through two factories that answer bad input with a log line and a silent
 * clip, never with null.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"

#include <cmath>
#include <utility>

namespace engine {

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name, std::vector<std::int16_t> samples,
                                                        int channels, int sampleRate) {
    // The constructor is private, which rules out std::make_shared.
    auto clip = std::shared_ptr<AudioClip>(new AudioClip());
    // Tested before the divisions below; a refused clip keeps length 0 and no samples.
    if (channels < 1 || sampleRate < 1) {
        log::Warn("audio clip '{}' has {} channels at {} Hz; it is kept silent", name, channels, sampleRate);
        clip->clipName = std::move(name);
        return clip;
    }
    // Whole frames only: 88200 samples in 2 channels are 44100 frames, 1 s at 44100 Hz, and a
    // leftover sample adds no length.
    const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
    clip->lengthSeconds = static_cast<float>(static_cast<double>(frames) / sampleRate);
    clip->clipName = std::move(name);
    clip->pcm = std::move(samples);
    clip->channelCount = channels;
    clip->sampleRate = sampleRate;
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Silent(std::string name, float lengthSeconds) {
    auto clip = std::shared_ptr<AudioClip>(new AudioClip());
    if (!(std::isfinite(lengthSeconds) && lengthSeconds >= 0.0f)) {
        log::Warn("audio clip '{}' has length {}; taken as 0", name, lengthSeconds);
        lengthSeconds = 0.0f;
    }
    clip->clipName = std::move(name);
    clip->lengthSeconds = lengthSeconds;
    return clip;
}

}  // namespace engine
