#pragma once
// Reads the sound files the build synthesises: RIFF WAVE, PCM, 8 or 16 bits, mono or stereo.
// Every chunk size is checked against the file, so a damaged file gives an error, never a read
// past its end.

#include "engine/audio/AudioClip.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct WavInfo final {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::size_t frames = 0;  // samples per channel

    double seconds() const { return sampleRate > 0 ? static_cast<double>(frames) / sampleRate : 0.0; }
};

class WavFile final {
public:
    // The format and length from the header alone (the samples are not read).
    static std::optional<WavInfo> ReadHeader(const std::filesystem::path& file, std::string& error);
    // The whole clip, as 16-bit samples. Null with `error` when the file is missing or malformed.
    static std::shared_ptr<const AudioClip> Load(const std::filesystem::path& file, std::string name, std::string& error);
    // The same from bytes in memory.
    static std::shared_ptr<const AudioClip> Parse(std::string_view bytes, std::string name, std::string& error);
};

}  // namespace engine
