#pragma once
// DES in CBC mode with PKCS#7 padding, and standard Base64 ("=" padding, no line breaks): the
// cipher of the save store's integrity copies. It guards against casual edits of the profile,
// not against an attacker; its format is fixed by the profiles already stored.
//
// The text calls never fail: a key that is refused (see below), text that is not Base64 or a
// bad padding after deciphering all give back the input unchanged.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DesCipher final {
public:
    static constexpr std::size_t kBlockSize = 8;
    using Block = std::array<std::uint8_t, kBlockSize>;

    // The initialisation vector of every integrity copy on every device. Changing it would make
    // every stored copy fail its check, so every profile would silently read as new.
    static constexpr Block kIv = {0x51, 0x56, 0x2D, 0x73, 0x61, 0x76, 0x65, 0x21};

    // Base64 of DES-CBC(PKCS#7(UTF-8 of `plain`)) under the key made of the UTF-8 bytes of the
    // first 8 characters (code points) of `keyText`, with kIv. Refused, so `plain` comes back:
    // a key text of fewer than 8 characters, first 8 characters that are not exactly 8 bytes,
    // or a weak or semi-weak DES key.
    static std::string EncryptText(std::string_view plain, std::string_view keyText);

    // The inverse, keyed by the bytes of the whole of `keyText` (which must therefore be
    // exactly 8 bytes, and not weak). The deciphered bytes come back as they are.
    static std::string DecryptText(std::string_view base64, std::string_view keyText);

    // Byte layer. nullopt for a key that is not 8 bytes or is weak; DecryptCbc also for a
    // length that is not a whole, non-zero number of blocks or a bad padding.
    // DES ignores the low bit of every key byte, so keys differing only there are the same key.
    static std::optional<std::vector<std::uint8_t>> EncryptCbc(std::span<const std::uint8_t> key, const Block& iv,
                                                               std::span<const std::uint8_t> plain);
    static std::optional<std::vector<std::uint8_t>> DecryptCbc(std::span<const std::uint8_t> key, const Block& iv,
                                                               std::span<const std::uint8_t> cipher);

    static std::string Base64Encode(std::span<const std::uint8_t> bytes);
    // nullopt for text that is not Base64 (whitespace between groups is skipped).
    static std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text);
};

}  // namespace engine
