/*
 * Walks text one code point at a time to check, repair or measure it. SequenceLength judges the
 * bytes at a position, and its callers differ in what they do when it returns 0: IsValid and
 * PrefixBytes give up, while ReplaceInvalid writes U+FFFD and skips `consumed` bytes. As
 * `consumed` is at least 1, that loop always moves on.
 */
#include "engine/json/Utf8.h"

#include <cstdint>

namespace engine::utf8 {
namespace {

// Length of the well-formed sequence that starts at `pos`, or 0 when none does. `consumed`
// receives the length of the maximal ill-formed prefix (at least 1) when the result is 0.
std::size_t SequenceLength(std::string_view text, std::size_t pos, std::size_t& consumed) {
    // The cast matters where char is signed: 0xE2 would be negative there and pass for ASCII.
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(pos);
    consumed = 1;
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    std::uint8_t low = 0x80;   // allowed range of the second byte (the table of well-formed forms)
    std::uint8_t high = 0xBF;
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After 0xE0 a second byte below 0xA0 would encode something under U+0800, which fits in
        // two bytes; 0xF0 with a byte below 0x90 is the same case for three.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (pos + i >= text.size()) {
            return 0;
        }
        const std::uint8_t next = byte(pos + i);
        const std::uint8_t lo = (i == 1) ? low : 0x80;
        const std::uint8_t hi = (i == 1) ? high : 0xBF;
        if (next < lo || next > hi) {
            return 0;
        }
        // Grows only after a byte is accepted. For F0 9F 41 it stops at 2, so the 41 is read next
        // as the letter A.
        consumed = i + 1;
    }
    return length;
}

}  // namespace

bool IsValid(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t consumed = 0;
        const std::size_t length = SequenceLength(text, pos, consumed);
        if (length == 0) {
            return false;
        }
        pos += length;
    }
    return true;
}

std::string ReplaceInvalid(std::string_view text) {
    static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    std::string out;
    // Only a first guess: a single bad byte turns into three, so the result can outgrow it.
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t consumed = 0;
        const std::size_t length = SequenceLength(text, pos, consumed);
        if (length == 0) {
            out += kReplacement;
            pos += consumed;
        } else {
            out.append(text.substr(pos, length));
            pos += length;
        }
    }
    return out;
}

// For "a\xC3\xA9b", counts 0, 2 and 3 give 0, 3 and 4, and count 4 gives npos.
std::size_t PrefixBytes(std::string_view text, std::size_t count) {
    std::size_t pos = 0;
    for (std::size_t n = 0; n < count; ++n) {
        if (pos >= text.size()) {
            return std::string_view::npos;
        }
        std::size_t consumed = 0;
        const std::size_t length = SequenceLength(text, pos, consumed);
        if (length == 0) {
            return std::string_view::npos;
        }
        pos += length;
    }
    return pos;
}

}  // namespace engine::utf8
