/*
 * Turns a colour text into four floats from 0 to 1, or nothing when its length, '#' or a digit is
 * wrong.
 */
#include "content/HexColour.h"

#include <string_view>

namespace qv {

namespace {

int HexDigit(const char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<glm::vec4> HexColour::Parse(const std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#') return std::nullopt;
    glm::vec4 rgba(1.0f);
    for (std::size_t channel = 0; channel * 2 + 1 < text.size(); ++channel) {
        const int high = HexDigit(text[1 + channel * 2]);
        const int low = HexDigit(text[2 + channel * 2]);
        if (high < 0 || low < 0) return std::nullopt;
        // For "#ff8000", channel 1 reads '8' and '0': 128 / 255, about 0.502. Alpha keeps its
        // initial 1.
        rgba[static_cast<int>(channel)] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return rgba;
}

}  // namespace qv
