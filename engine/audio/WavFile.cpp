/*
 * Reads RIFF WAVE data in two stages: ReadBytes fetches the file up to a limit, then ParseHeader
 * walks the chunks until it finds the samples. ReadHeader needs only a short probe and stops
 * there. Load takes the whole file and hands it to Parse, which converts the samples to 16 bits
 * and builds the clip. A failure comes back as an empty result with the reason in the error
 * string.
 */
#include "engine/audio/WavFile.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace engine {

namespace {

// Files larger than this are not sound clips of this game (loops are at most 16 s).
constexpr std::uintmax_t kMaxFileBytes = 64u * 1024u * 1024u;
// The header and the chunks before the samples fit well inside this.
constexpr std::size_t kHeaderProbeBytes = 4096;

// Little-endian whatever the host's order: bytes 10 27 00 00 (hex) give 0x2710, 10000. The casts
// through unsigned char stop bytes above 127 from being sign-extended. The caller makes sure that
// four bytes are there.
std::uint32_t U32(std::string_view b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
std::uint16_t U16(std::string_view b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}

struct Parsed {
    WavInfo info;
    std::size_t dataOffset = 0;
    std::size_t dataBytes = 0;  // as the header declares it
};

// `bytes` may be only the file's beginning (`fileSize` is the whole): then the data chunk may
// reach past what is held, but never past the file.
std::optional<Parsed> ParseHeader(std::string_view bytes, std::uintmax_t fileSize, std::string& error) {
    // The size field at offset 4 is not looked at; the limits come from the bytes held and the
    // file size.
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        error = "not a RIFF WAVE file";
        return std::nullopt;
    }
    Parsed out;
    bool haveFormat = false;
    std::size_t at = 12;
    // A chunk header is a four-byte id and a four-byte size, and both must be held before they are
    // read.
    while (at + 8 <= bytes.size()) {
        const std::string_view id = bytes.substr(at, 4);
        const std::uint32_t size = U32(bytes, at + 4);
        const std::size_t body = at + 8;
        if (id == "fmt ") {
            // Only the first 16 bytes of the body are used, so a longer format chunk need not be
            // held whole. Leaving the loop here ends in one of the errors after it.
            if (size < 16 || body + 16 > bytes.size()) break;
            const std::uint16_t format = U16(bytes, body);
            out.info.channels = U16(bytes, body + 2);
            out.info.sampleRate = static_cast<int>(U32(bytes, body + 4));
            out.info.bitsPerSample = U16(bytes, body + 14);
            if (format != 1) {
                error = "only PCM samples are read (format " + std::to_string(format) + ")";
                return std::nullopt;
            }
            // These limits also keep frameBytes between 1 and 4, so the division below is never by
            // zero.
            if (out.info.channels < 1 || out.info.channels > 2 || out.info.sampleRate < 1 ||
                (out.info.bitsPerSample != 8 && out.info.bitsPerSample != 16)) {
                error = "unsupported format: " + std::to_string(out.info.channels) + " channels, " +
                        std::to_string(out.info.bitsPerSample) + " bits at " + std::to_string(out.info.sampleRate) + " Hz";
                return std::nullopt;
            }
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) {
                error = "the samples come before the format";
                return std::nullopt;
            }
            // The sum is widened so that a size near the 32-bit maximum cannot wrap and pass.
            if (body + static_cast<std::uintmax_t>(size) > fileSize) {
                error = "the data chunk reaches past the end of the file";
                return std::nullopt;
            }
            out.dataOffset = body;
            out.dataBytes = size;
            const std::size_t frameBytes = static_cast<std::size_t>(out.info.channels) * static_cast<std::size_t>(out.info.bitsPerSample / 8);
            // Rounds down, which drops an incomplete last frame: 10 bytes of 16-bit stereo are 2
            // frames of 4 bytes.
            out.info.frames = out.dataBytes / frameBytes;
            return out;
        }
        // Chunks are padded to an even size.
        at = body + size + (size & 1u);
    }
    error = haveFormat ? "no data chunk" : "no format chunk";
    return std::nullopt;
}

bool ReadBytes(const std::filesystem::path& file, std::size_t limit, std::string& bytes, std::uintmax_t& fileSize,
               std::string& error) {
    std::error_code ec;
    fileSize = std::filesystem::file_size(file, ec);
    if (ec) {
        error = "cannot read " + file.string() + ": " + ec.message();
        return false;
    }
    if (fileSize > kMaxFileBytes) {
        error = file.string() + " is too large for a sound clip";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open " + file.string();
        return false;
    }
    bytes.resize(static_cast<std::size_t>(std::min<std::uintmax_t>(fileSize, limit)));
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Keeps only what really arrived. Load's caller then gets an error if the data chunk is cut
    // short, since Parse measures against these bytes.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return true;
}

}  // namespace

std::optional<WavInfo> WavFile::ReadHeader(const std::filesystem::path& file, std::string& error) {
    std::string bytes;
    std::uintmax_t fileSize = 0;
    // The data chunk's own header has to start inside the probe to be found; its samples may lie
    // beyond.
    if (!ReadBytes(file, kHeaderProbeBytes, bytes, fileSize, error)) return std::nullopt;
    const auto parsed = ParseHeader(bytes, fileSize, error);
    if (!parsed) return std::nullopt;
    return parsed->info;
}

std::shared_ptr<const AudioClip> WavFile::Load(const std::filesystem::path& file, std::string name, std::string& error) {
    std::string bytes;
    std::uintmax_t fileSize = 0;
    // The limit is the same as the size cap in ReadBytes, so an accepted file is asked for whole.
    if (!ReadBytes(file, static_cast<std::size_t>(kMaxFileBytes), bytes, fileSize, error)) return nullptr;
    return Parse(bytes, std::move(name), error);
}

std::shared_ptr<const AudioClip> WavFile::Parse(std::string_view bytes, std::string name, std::string& error) {
    // With the held size given as the file size, an accepted data chunk lies wholly inside
    // `bytes`; the loop below relies on this and checks no index.
    const auto parsed = ParseHeader(bytes, bytes.size(), error);
    if (!parsed) return nullptr;
    const WavInfo& info = parsed->info;
    // Left and right samples alternate in the file and stay in that order, so one flat loop serves
    // mono and stereo.
    const std::size_t count = info.frames * static_cast<std::size_t>(info.channels);
    std::vector<std::int16_t> samples(count);
    const std::string_view data = bytes.substr(parsed->dataOffset);
    for (std::size_t i = 0; i < count; ++i) {
        // Both depths end up on the 16-bit scale: an 8-bit 0 becomes -32768, 128 becomes 0 and 255
        // becomes 32512.
        if (info.bitsPerSample == 16) {
            samples[i] = static_cast<std::int16_t>(U16(data, i * 2));
        } else {
            // 8-bit samples are unsigned around 128.
            samples[i] = static_cast<std::int16_t>((static_cast<int>(static_cast<unsigned char>(data[i])) - 128) * 256);
        }
    }
    return AudioClip::FromSamples(std::move(name), std::move(samples), info.channels, info.sampleRate);
}

}  // namespace engine
