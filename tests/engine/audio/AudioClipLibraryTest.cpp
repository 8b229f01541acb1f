// WAV clips and the clip library: lengths from the index or the file headers, samples from the
// files, and damaged or missing files reported with a silent fallback.
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using namespace engine;

namespace qv::test {
namespace {

void Put16(std::string& b, std::uint16_t v) {
    b += static_cast<char>(v & 0xFF);
    b += static_cast<char>(v >> 8);
}
void Put32(std::string& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A PCM WAV file: `samples` 16-bit values; `declaredData` overrides the data chunk's size.
std::string Wav(const std::vector<std::int16_t>& samples, int channels, int rate, std::int64_t declaredData = -1,
                bool withListChunk = false) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string b = "RIFF";
    Put32(b, 0);  // readers do not rely on the RIFF size
    b += "WAVE";
    if (withListChunk) {
        b += "LIST";
        Put32(b, 3);
        b += "abc";
        b += '\0';  // padded to an even size
    }
    b += "fmt ";
    Put32(b, 16);
    Put16(b, 1);
    Put16(b, static_cast<std::uint16_t>(channels));
    Put32(b, static_cast<std::uint32_t>(rate));
    Put32(b, static_cast<std::uint32_t>(rate * channels * 2));
    Put16(b, static_cast<std::uint16_t>(channels * 2));
    Put16(b, 16);
    b += "data";
    Put32(b, declaredData >= 0 ? static_cast<std::uint32_t>(declaredData) : dataBytes);
    for (const std::int16_t s : samples) Put16(b, static_cast<std::uint16_t>(s));
    return b;
}

TEST(WavFile, ReadsPcmSamplesAndTheirLength) {
    std::string error;
    // 8000 stereo frames at 16 kHz: 0.5 s.
    std::vector<std::int16_t> samples(16000, 0);
    samples[0] = -32768;
    samples[1] = 1234;
    const auto clip = WavFile::Parse(Wav(samples, 2, 16000, -1, true), "tone", error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->name(), "tone");
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 16000);
    EXPECT_NEAR(clip->length(), 0.5f, 1e-6f);
    ASSERT_EQ(clip->samples().size(), 16000u);
    EXPECT_EQ(clip->samples()[0], -32768);
    EXPECT_EQ(clip->samples()[1], 1234);
}

TEST(WavFile, RefusesDamagedFiles) {
    const std::vector<std::int16_t> samples(100, 7);
    struct Case {
        const char* name;
        std::string bytes;
    };
    std::string notPcm = Wav(samples, 1, 8000);
    notPcm[20] = 3;  // format 3: floating point
    const std::vector<Case> cases = {
        {"not a wave file", "hello world, this is not a sound"},
        {"data chunk longer than the file", Wav(samples, 1, 8000, 1000000)},
        {"not pcm", notPcm},
        {"cut before the samples", Wav(samples, 1, 8000).substr(0, 30)},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(WavFile::Parse(c.bytes, "x", error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
}

class AudioClipLibraryTest : public ::testing::Test {
protected:
    TempFolder folder;
};

TEST_F(AudioClipLibraryTest, LengthsComeFromTheIndexThenFromTheWavHeader) {
    WriteFile(folder / "index.json",
              R"({"sampleRate": 44100, "sounds": [{"name": "Indexed", "file": "Indexed.wav", "seconds": 2.25}]})");
    // 4410 mono frames at 44.1 kHz: 0.1 s, read from the header since the index lacks it.
    WriteFile(folder / "Unindexed.wav", Wav(std::vector<std::int16_t>(4410, 0), 1, 44100));
    AudioClipLibrary library(folder.Path());
    const auto indexed = library.Get("Indexed");
    const auto unindexed = library.Get("Unindexed");
    ASSERT_TRUE(indexed);
    ASSERT_TRUE(unindexed);
    EXPECT_NEAR(indexed->length(), 2.25f, 1e-6f);
    EXPECT_NEAR(unindexed->length(), 0.1f, 1e-6f);
    // The same clip each time: sources compare clips by identity.
    EXPECT_EQ(library.Get("Indexed"), indexed);
}

TEST_F(AudioClipLibraryTest, AMalformedIndexOrAnUnknownClipIsLoggedAndSilent) {
    WriteFile(folder / "index.json", "{ not json");
    WriteFile(folder / "Short.wav", Wav(std::vector<std::int16_t>(800, 0), 1, 8000));
    log::Capture capture;
    AudioClipLibrary library(folder.Path());
    const auto shortClip = library.Get("Short");
    ASSERT_TRUE(shortClip);
    EXPECT_NEAR(shortClip->length(), 0.1f, 1e-6f);
    EXPECT_TRUE(capture.Contains("malformed"));
    EXPECT_EQ(library.Get("Missing"), nullptr);
    EXPECT_EQ(library.Get("../index"), nullptr);
    EXPECT_TRUE(capture.Contains("Missing"));
}

}  // namespace
}  // namespace qv::test
