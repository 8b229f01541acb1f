#include "engine/storage/DesCipher.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using engine::DesCipher;

namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

std::vector<std::uint8_t> Hex(std::string_view hex) {
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return out;
}

}  // namespace

TEST(DesCipher, PublishedCbcExampleThenThePaddingBlock) {
    // The DES-CBC example of FIPS 81: key 0123456789abcdef, IV 1234567890abcdef,
    // "Now is the time for all " (three blocks). PKCS#7 then adds a whole block of 0x08, whose
    // cipher block 62c16a27e4fcf277 was computed independently with
    // `openssl enc -des-cbc -K 0123456789abcdef -iv 1234567890abcdef`.
    const auto key = Hex("0123456789abcdef");
    DesCipher::Block iv{};
    const auto ivBytes = Hex("1234567890abcdef");
    std::copy(ivBytes.begin(), ivBytes.end(), iv.begin());
    const auto plain = Bytes("Now is the time for all ");

    const auto cipher = DesCipher::EncryptCbc(key, iv, plain);
    ASSERT_TRUE(cipher);
    EXPECT_EQ(*cipher, Hex("e5c7cdde872bf27c43e934008c389c0f683788499a7c05f662c16a27e4fcf277"));
    EXPECT_EQ(DesCipher::DecryptCbc(key, iv, *cipher), plain);
}

TEST(DesCipher, TextRoundTripsWithTheLengthsOfThePadding) {
    struct Case {
        std::string plain;
        std::size_t base64Length;  // n bytes give 8 * (n / 8 + 1) cipher bytes, 4 * ceil(that / 3) characters
    };
    const Case cases[] = {
        {"", 12},                    // one block of padding: 8 bytes, 12 characters with "="
        {"0", 12},
        {"1234567", 12},
        {"12345678", 24},            // a whole block more: 16 bytes
        {"中文名字 Zoë", 32},        // 17 UTF-8 bytes: 24 cipher bytes, 32 characters
        {std::string(100, 'x'), 140},  // 104 cipher bytes: 35 groups of 4 characters
    };
    const std::string deviceKey = "a1b2c3d4-rest-of-the-device-id";
    for (const Case& c : cases) {
        const std::string copy = DesCipher::EncryptText(c.plain, deviceKey);
        EXPECT_EQ(copy.size(), c.base64Length) << c.plain;
        EXPECT_NE(copy, c.plain);
        EXPECT_EQ(copy.find('\n'), std::string::npos);
        // Deciphering uses the whole key text: the first 8 characters are what the profile keeps.
        EXPECT_EQ(DesCipher::DecryptText(copy, deviceKey.substr(0, 8)), c.plain);
        EXPECT_NE(DesCipher::DecryptText(copy, "zzzzzzzz"), c.plain);
    }
}

TEST(DesCipher, RefusedKeysAndBadInputGiveTheInputBack) {
    const std::string copy = DesCipher::EncryptText("value", "abcdefgh");
    struct Case {
        const char* what;
        std::string result;
        std::string input;
    };
    const Case cases[] = {
        {"key of 6 characters", DesCipher::EncryptText("value", "qv2019"), "value"},
        {"first 8 characters are 12 bytes", DesCipher::EncryptText("value", "ключ1234"), "value"},
        {"weak key", DesCipher::EncryptText("value", std::string(8, '\x01')), "value"},
        {"key text not UTF-8", DesCipher::EncryptText("value", "\xFF\xFE\xFD\xFC\xFB\xFA\xF9\xF8"), "value"},
        {"decipher key of 9 bytes", DesCipher::DecryptText(copy, "abcdefghi"), copy},
        {"decipher key of 7 bytes", DesCipher::DecryptText(copy, "abcdefg"), copy},
        {"not Base64", DesCipher::DecryptText("not base64!", "abcdefgh"), "not base64!"},
        {"not whole blocks", DesCipher::DecryptText("AAECAwQFBg==", "abcdefgh"), "AAECAwQFBg=="},
        {"empty copy", DesCipher::DecryptText("", "abcdefgh"), ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.result, c.input) << c.what;
    }
    // A semi-weak key (01fe01fe01fe01fe) is refused by the byte layer as well.
    EXPECT_FALSE(DesCipher::EncryptCbc(Hex("01fe01fe01fe01fe"), DesCipher::kIv, Bytes("x")));
}

TEST(DesCipher, KeysDifferingOnlyInTheParityBitsAreTheSameKey) {
    // 'a' is 0x61 and '`' is 0x60: DES drops the low bit of each key byte.
    EXPECT_EQ(DesCipher::EncryptText("coins", "abcdefgh"), DesCipher::EncryptText("coins", "`bcdefgh"));
    EXPECT_NE(DesCipher::EncryptText("coins", "abcdefgh"), DesCipher::EncryptText("coins", "bbcdefgh"));
}

TEST(DesCipher, Base64IsStandardWithPadding) {
    EXPECT_EQ(DesCipher::Base64Encode(Bytes("")), "");
    EXPECT_EQ(DesCipher::Base64Encode(Bytes("f")), "Zg==");
    EXPECT_EQ(DesCipher::Base64Encode(Bytes("fo")), "Zm8=");
    EXPECT_EQ(DesCipher::Base64Encode(Bytes("foo")), "Zm9v");
    EXPECT_EQ(DesCipher::Base64Encode(Hex("fbff")), "+/8=");  // the standard alphabet, not the URL one
    EXPECT_EQ(DesCipher::Base64Decode("Zm8="), Bytes("fo"));
    EXPECT_FALSE(DesCipher::Base64Decode("Zm8"));   // padding missing
    EXPECT_FALSE(DesCipher::Base64Decode("Zm8=Zg"));  // data after the padding
    EXPECT_FALSE(DesCipher::Base64Decode("-_8="));  // URL alphabet
}
