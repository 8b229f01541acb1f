#include "engine/device/DeviceId.h"

#include "engine/core/Log.h"

#include <nettle/hmac.h>
#include <nettle/sha2.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <sys/random.h>
#include <system_error>

namespace engine {
namespace {

std::string Hex(const std::uint8_t* bytes, std::size_t size) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        out += kDigits[bytes[i] >> 4];
        out += kDigits[bytes[i] & 0xF];
    }
    return out;
}

std::optional<std::string> ReadTrimmed(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // A machine id is 32 hex digits and a newline; read a little more to see a wrong file.
    std::string text(256, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    const auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), isSpace));
    text.erase(std::find_if_not(text.rbegin(), text.rend(), isSpace).base(), text.end());
    return text;
}

// An id as this class writes it: 32 or 64 lower-case hex digits.
bool IsStoredIdShape(std::string_view id) {
    return (id.size() == 32 || id.size() == 64) &&
           std::all_of(id.begin(), id.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// A usable machine id: printable, not empty, and not systemd's marker of an early boot.
bool IsMachineId(std::string_view id) {
    return !id.empty() && id.size() < 256 && id != "uninitialized" &&
           std::all_of(id.begin(), id.end(), [](unsigned char c) { return c > 0x20 && c < 0x7F; });
}

bool StoreAtomically(const std::filesystem::path& file, const std::string& id) {
    std::filesystem::path temporary = file;
    temporary += ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << id << '\n';
        out.flush();
        if (!out) {
            return false;
        }
    }
    std::error_code error;
    std::filesystem::permissions(temporary, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 error);
    std::filesystem::rename(temporary, file, error);
    return !error;
}

}  // namespace

std::string DeviceId::Derive(std::string_view machineId, std::string_view appIdentifier) {
    hmac_sha256_ctx context{};
    hmac_sha256_set_key(&context, appIdentifier.size(), reinterpret_cast<const std::uint8_t*>(appIdentifier.data()));
    hmac_sha256_update(&context, machineId.size(), reinterpret_cast<const std::uint8_t*>(machineId.data()));
    std::array<std::uint8_t, SHA256_DIGEST_SIZE> digest{};
    hmac_sha256_digest(&context, digest.size(), digest.data());
    return Hex(digest.data(), digest.size());
}

std::string DeviceId::RandomId() {
    std::array<std::uint8_t, 16> bytes{};
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (got > 0) {
            filled += static_cast<std::size_t>(got);
        } else if (got < 0 && errno != EINTR) {
            break;
        }
    }
    if (filled < bytes.size()) {
        // No getrandom (a very old kernel): the library's device source instead.
        std::random_device device;
        for (auto& byte : bytes) {
            byte = static_cast<std::uint8_t>(device());
        }
    }
    return Hex(bytes.data(), bytes.size());
}

std::string DeviceId::LoadOrCreate(const std::filesystem::path& dataFolder, std::string_view appIdentifier,
                                   const std::vector<std::filesystem::path>& machineIdFiles) {
    const std::filesystem::path file = dataFolder / kFileName;
    if (const auto stored = ReadTrimmed(file)) {
        if (IsStoredIdShape(*stored)) {
            return *stored;
        }
        log::Warn("device id file {} is damaged; a new id is derived", file.string());
    }
    std::string id;
    for (const auto& source : machineIdFiles) {
        if (const auto machineId = ReadTrimmed(source); machineId && IsMachineId(*machineId)) {
            id = Derive(*machineId, appIdentifier);
            break;
        }
    }
    if (id.empty()) {
        log::Info("no machine id found; the device id is random");
        id = RandomId();
    }
    std::error_code error;
    std::filesystem::create_directories(dataFolder, error);
    if (!StoreAtomically(file, id)) {
        log::Error("device id cannot be stored in {}; it may change at the next start", file.string());
    }
    return id;
}

}  // namespace engine
