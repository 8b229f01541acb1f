#pragma once
// A sound as the game holds it: a name ("EatCoin", "ButtonClick"), a length in seconds, and its
// samples. Headless runs may carry a clip with no samples at all: its length alone decides how long
// a source plays it. Clips are shared, immutable assets: sources and pools hold them through
// std::shared_ptr<const AudioClip>.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip final {
public:
    // A clip with samples: 16-bit PCM, interleaved when `channels` is 2. Its length follows from
    // the number of frames and the rate.
    static std::shared_ptr<const AudioClip> FromSamples(std::string name, std::vector<std::int16_t> samples,
                                                        int channels, int sampleRate);
    // A clip known only by its length, for headless runs and tests. A negative or non-finite length
    // is logged and taken as 0.
    static std::shared_ptr<const AudioClip> Silent(std::string name, float lengthSeconds);

    const std::string& name() const { return clipName; }
    // Seconds at pitch 1.
    float length() const { return lengthSeconds; }
    const std::vector<std::int16_t>& samples() const { return pcm; }
    int channels() const { return channelCount; }
    int frequency() const { return sampleRate; }

private:
    AudioClip() = default;

    std::string clipName;
    float lengthSeconds = 0.0f;
    std::vector<std::int16_t> pcm;
    int channelCount = 1;
    int sampleRate = 44100;
};

}  // namespace engine
