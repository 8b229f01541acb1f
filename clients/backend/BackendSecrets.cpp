/*
 * Turns bytes into hex text through one shared helper: SHA-256 digests in lower case, random bytes
 * in upper case, each caller choosing its digit table.
 */
#include "clients/backend/BackendSecrets.h"

#include <nettle/sha2.h>

#include <array>
#include <cstdint>
#include <random>

namespace qv::clients {
namespace {

// Writes two digits per byte, high half first, so 0x4F becomes "4f". The bytes must be unsigned: a
// negative value would index outside the digit table.
std::string Hex(const std::uint8_t* bytes, std::size_t count, const char* digits) {
    std::string text;
    text.reserve(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 0xF];
    }
    return text;
}

}  // namespace

std::string BackendSecrets::Sha256Hex(std::string_view text) {
    sha256_ctx context{};
    sha256_init(&context);
    sha256_update(&context, text.size(), reinterpret_cast<const std::uint8_t*>(text.data()));
    std::array<std::uint8_t, SHA256_DIGEST_SIZE> digest{};
    sha256_digest(&context, digest.size(), digest.data());
    return Hex(digest.data(), digest.size(), "0123456789abcdef");
}

std::string BackendSecrets::RandomHex(std::size_t bytes) {
    std::random_device source;
    std::string raw;
    raw.reserve(bytes);
    for (std::size_t i = 0; i < bytes; ++i) raw += static_cast<char>(source() & 0xFF);
    return Hex(reinterpret_cast<const std::uint8_t*>(raw.data()), raw.size(), "0123456789ABCDEF");
}

}  // namespace qv::clients
