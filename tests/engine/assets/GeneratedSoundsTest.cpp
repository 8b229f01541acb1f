// Checks the clips that tools/make_sounds wrote into the build folder against the sound list.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Reads the sound list, the index beside the clips and the clips themselves, and checks that the
// three agree and that the samples have the expected format, loudness and, for loops, a smooth
// join. The fixture loads everything anew for each test. ReadJson throws when a file cannot be
// opened, while a clip that ReadWav rejects is just left out of the map. Tests therefore check the
// count of a name before using clips[name], which would otherwise add an empty entry.
json ReadJson(const fs::path& path) {
    std::ifstream in(path);
    if (!in) {
        throw std::runtime_error("cannot open " + path.string());
    }
    return json::parse(in);
}

// ReadWav hands one out only after it has seen both a format and a data chunk. The samples are
// read as 16-bit values whatever bitsPerSample says, so they mean something only when that field
// is 16.
struct Wav {
    int format = 0;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::vector<std::int16_t> samples;
};

// Works from the highest byte down, so the first byte ends up lowest: 44 AC 00 00 gives 0xAC44,
// which is 44100. The cast to unsigned char stops bytes from 0x80 up from being sign-extended over
// the others. The caller makes sure that the bytes exist; count is at most 4.
std::uint32_t LittleEndian(const std::string& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

// Reads a RIFF WAVE file chunk by chunk; nothing when it is not one.
std::optional<Wav> ReadWav(const fs::path& path) {
    // Binary mode keeps line-end translation on Windows from changing sample bytes.
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that could not be opened gives an empty string and ends here too. The four size bytes
    // between the two marks are not checked.
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        return std::nullopt;
    }
    Wav wav;
    bool hasFormat = false, hasData = false;
    // A chunk needs eight bytes for its id and length; a shorter tail is ignored.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const std::size_t length = LittleEndian(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        // A chunk said to run past the end of the file rejects the whole file instead of giving a
        // shortened clip.
        if (body + length > bytes.size()) {
            return std::nullopt;
        }
        // Sixteen bytes reach just past bitsPerSample at offset 14, the last field read here.
        if (id == "fmt " && length >= 16) {
            wav.format = static_cast<int>(LittleEndian(bytes, body, 2));
            wav.channels = static_cast<int>(LittleEndian(bytes, body + 2, 2));
            wav.sampleRate = static_cast<int>(LittleEndian(bytes, body + 4, 4));
            wav.bitsPerSample = static_cast<int>(LittleEndian(bytes, body + 14, 2));
            hasFormat = true;
        } else if (id == "data") {
            // An odd last byte is dropped, as it makes no sample. The cast to 16 bits restores the
            // sign: FF FF is 65535 and becomes -1.
            for (std::size_t i = 0; i + 1 < length; i += 2) {
                wav.samples.push_back(static_cast<std::int16_t>(LittleEndian(bytes, body + i, 2)));
            }
            hasData = true;
        }
        // Chunks are padded to an even size, and the padding byte is not part of the length: a
        // length of 5 moves on by 8 + 5 + 1 = 14 bytes. Chunks of other kinds are passed over the
        // same way.
        at = body + length + (length % 2);
    }
    if (!hasFormat || !hasData) {
        return std::nullopt;
    }
    return wav;
}

class GeneratedSounds : public ::testing::Test {
protected:
    void SetUp() override {
        list = ReadJson(fs::path(QV_SOURCE_DIR) / "assets/sounds/sounds.json");
        const json indexFile = ReadJson(folder / "index.json");
        for (const json& entry : indexFile["sounds"]) {
            index[entry["name"].get<std::string>()] = entry;
        }
        for (const json& sound : list["sounds"]) {
            const std::string name = sound["name"].get<std::string>();
            if (auto wav = ReadWav(folder / (name + ".wav"))) {
                clips[name] = std::move(*wav);
            }
        }
    }

    const fs::path folder = fs::path(QV_GENERATED_DIR) / "sounds";
    json list;
    std::map<std::string, json> index;
    std::map<std::string, Wav> clips;
};

TEST_F(GeneratedSounds, EveryListedSoundIsAnAudibleMonoWavOfItsIndexedLength) {
    // With the count check in the loop, this also rules out index entries that the list does not
    // name, as long as the listed names differ.
    EXPECT_EQ(index.size(), list["sounds"].size());
    for (const json& sound : list["sounds"]) {
        const std::string name = sound["name"].get<std::string>();
        SCOPED_TRACE(name);
        ASSERT_EQ(index.count(name), 1u);
        ASSERT_EQ(clips.count(name), 1u);
        const Wav& wav = clips[name];
        const json& entry = index[name];
        EXPECT_EQ(wav.format, 1);  // PCM
        EXPECT_EQ(wav.channels, 1);
        EXPECT_EQ(wav.sampleRate, 44100);
        EXPECT_EQ(wav.bitsPerSample, 16);
        EXPECT_EQ(entry["file"], name + ".wav");
        EXPECT_EQ(entry["samples"].get<std::size_t>(), wav.samples.size());
        EXPECT_NEAR(entry["seconds"].get<double>(), static_cast<double>(wav.samples.size()) / 44100.0, 1e-9);
        const std::string kind = sound["kind"].get<std::string>();
        const bool loops = kind == "music" || kind == "noise_loop";
        EXPECT_EQ(entry["loop"].get<bool>(), loops);
        // Effects are short; loops last a few seconds.
        EXPECT_LE(entry["seconds"].get<double>(), loops ? 16.0 : 4.0);
        // Every clip is scaled to a peak of at least 0.05 of full scale (1638 of 32767).
        int peak = 0;
        for (const std::int16_t sample : wav.samples) {
            // As an int, -32768 has the absolute value 32768, which 16 bits cannot hold.
            peak = std::max(peak, std::abs(static_cast<int>(sample)));
        }
        EXPECT_GE(peak, 1638);
    }
}

TEST_F(GeneratedSounds, NoTwoSoundsAreAlike) {
    const json& sounds = list["sounds"];
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        // Starting after i compares each pair once and no sound with itself.
        for (std::size_t k = i + 1; k < sounds.size(); ++k) {
            const std::string a = sounds[i]["name"].get<std::string>();
            const std::string b = sounds[k]["name"].get<std::string>();
            ASSERT_TRUE(clips.count(a) == 1 && clips.count(b) == 1);
            EXPECT_NE(clips[a].samples, clips[b].samples) << a << " and " << b << " are the same clip";
        }
    }
}

TEST_F(GeneratedSounds, LoopsJoinTheirEndToTheirStartWithoutAClick) {
    // The step from the last sample back to the first must be no bigger than the steps the sound
    // itself takes round the join (the largest within 256 samples either side, plus rounding).
    constexpr std::size_t around = 256;
    for (const auto& [name, entry] : index) {
        if (!entry["loop"].get<bool>()) {
            continue;
        }
        SCOPED_TRACE(name);
        ASSERT_EQ(clips.count(name), 1u);
        const std::vector<std::int16_t>& samples = clips[name].samples;
        // Keeps the two stretches of 256 samples apart and the indices below in range.
        ASSERT_GT(samples.size(), 2 * around);
        int largestStep = 0;
        for (std::size_t i = 0; i + 1 < around; ++i) {
            largestStep = std::max(largestStep, std::abs(samples[i + 1] - samples[i]));
            // Walks back from the last sample, so each turn measures one step after the join and
            // one before it.
            const std::size_t end = samples.size() - 1 - i;
            largestStep = std::max(largestStep, std::abs(samples[end] - samples[end - 1]));
        }
        EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep + 2);
    }
}

}  // namespace
