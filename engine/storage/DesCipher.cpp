/*
 * Enciphers and deciphers short texts in two layers. The text calls turn strings into bytes, run
 * the CBC calls on them and carry the result as Base64; the byte calls report refusal as nullopt,
 * which the text calls turn back into their input. No state is kept between calls: each sets up
 * its own key schedule and its own copy of the chaining block.
 */
#include "engine/storage/DesCipher.h"

#include "engine/json/Utf8.h"

#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>

namespace engine {
namespace {

std::span<const std::uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string TextOf(const std::vector<std::uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// False for a key that is not 8 bytes, or that Nettle reports as weak.
bool SetKey(des_ctx& context, std::span<const std::uint8_t> key) {
    // des_set_key takes a bare pointer and reads eight bytes from it, so the length has to be
    // checked first.
    if (key.size() != DES_KEY_SIZE) {
        return false;
    }
    return des_set_key(&context, key.data()) == 1;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> DesCipher::EncryptCbc(std::span<const std::uint8_t> key, const Block& iv,
                                                               std::span<const std::uint8_t> plain) {
    des_ctx context{};
    if (!SetKey(context, key)) {
        return std::nullopt;
    }
    // PKCS#7: 1 to 8 bytes, each holding the count; a whole block when the length is a multiple of 8.
    const std::size_t padding = kBlockSize - plain.size() % kBlockSize;
    std::vector<std::uint8_t> padded(plain.begin(), plain.end());
    // Eleven bytes gain five bytes of 05 and become sixteen; sixteen gain eight of 08 and become
    // twenty-four. The last byte is thus a count in every case, which DecryptCbc relies on.
    padded.insert(padded.end(), padding, static_cast<std::uint8_t>(padding));
    std::vector<std::uint8_t> out(padded.size());
    // Nettle overwrites the vector it is given with the last cipher block, so it works on a copy.
    Block chain = iv;
    cbc_encrypt(&context, reinterpret_cast<nettle_cipher_func*>(des_encrypt), kBlockSize, chain.data(), padded.size(),
                out.data(), padded.data());
    return out;
}

std::optional<std::vector<std::uint8_t>> DesCipher::DecryptCbc(std::span<const std::uint8_t> key, const Block& iv,
                                                               std::span<const std::uint8_t> cipher) {
    des_ctx context{};
    // An empty input has to be refused here, since out.back() below needs at least one byte.
    if (!SetKey(context, key) || cipher.empty() || cipher.size() % kBlockSize != 0) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> out(cipher.size());
    Block chain = iv;
    cbc_decrypt(&context, reinterpret_cast<nettle_cipher_func*>(des_decrypt), kBlockSize, chain.data(), cipher.size(),
                out.data(), cipher.data());
    const std::uint8_t padding = out.back();
    // The range check comes before the loop: with at least 8 bytes in out and a count of at most
    // 8, the subtraction cannot wrap.
    if (padding == 0 || padding > kBlockSize) {
        return std::nullopt;
    }
    for (std::size_t i = out.size() - padding; i < out.size(); ++i) {
        if (out[i] != padding) {
            return std::nullopt;
        }
    }
    out.resize(out.size() - padding);
    return out;
}

std::string DesCipher::Base64Encode(std::span<const std::uint8_t> bytes) {
    // Four characters for every three bytes begun, so 8 bytes give 12; the raw call writes no
    // terminator.
    std::string out(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(out.data(), bytes.size(), bytes.data());
    return out;
}

std::optional<std::vector<std::uint8_t>> DesCipher::Base64Decode(std::string_view text) {
    base64_decode_ctx context{};
    base64_decode_init(&context);
    std::vector<std::uint8_t> out(BASE64_DECODE_LENGTH(text.size()) + 1);
    std::size_t written = out.size();
    // The final call fails when the text stops in the middle of a group, which the update alone
    // accepts.
    if (base64_decode_update(&context, &written, out.data(), text.size(), text.data()) != 1 ||
        base64_decode_final(&context) != 1) {
        return std::nullopt;
    }
    out.resize(written);
    return out;
}

std::string DesCipher::EncryptText(std::string_view plain, std::string_view keyText) {
    // The cut is made by characters but the cipher needs bytes: "clé45678" has 8 characters in 9
    // bytes, so EncryptCbc refuses it.
    const std::size_t keyBytes = utf8::PrefixBytes(keyText, kBlockSize);
    if (keyBytes == std::string_view::npos) {
        return std::string(plain);
    }
    const auto cipher = EncryptCbc(BytesOf(keyText.substr(0, keyBytes)), kIv, BytesOf(plain));
    if (!cipher) {
        return std::string(plain);
    }
    return Base64Encode(*cipher);
}

std::string DesCipher::DecryptText(std::string_view base64, std::string_view keyText) {
    const auto cipher = Base64Decode(base64);
    if (!cipher) {
        return std::string(base64);
    }
    const auto plain = DecryptCbc(BytesOf(keyText), kIv, *cipher);
    if (!plain) {
        return std::string(base64);
    }
    return TextOf(*plain);
}

}  // namespace engine
