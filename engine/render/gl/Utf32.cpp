/*
 * Converts between UTF-8 bytes and code points with plain bit arithmetic. Decode has its input
 * repaired first and then goes by the lead bytes alone, while Encode picks each sequence's length
 * from the size of the code point.
 */
#include "engine/render/gl/Utf32.h"

#include "engine/json/Utf8.h"

namespace engine::gl::utf32 {

std::u32string Decode(std::string_view utf8) {
    const std::string clean = utf8::ReplaceInvalid(utf8);
    std::u32string out;
    out.reserve(clean.size());
    for (std::size_t i = 0; i < clean.size();) {
        const auto lead = static_cast<unsigned char>(clean[i]);
        // For E2 82 AC the lead gives extra = 2 and the mask 0x0F leaves 2; the two continuation
        // bytes then make 0x82 and 0x20AC.
        const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        char32_t cp = extra == 0 ? lead : lead & (0x3Fu >> extra);
        // Reading ahead has no bounds check: it relies on ReplaceInvalid leaving no sequence cut
        // short at the end.
        for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(clean[i + k]) & 0x3Fu);
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

std::string Encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char32_t cp : text) {
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

}  // namespace engine::gl::utf32
