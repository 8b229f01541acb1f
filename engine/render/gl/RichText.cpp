/*
 * Turns a tagged UTF-8 string into plain UTF-32 text plus a parallel list of colours, in one
 * left-to-right scan. Parse keeps a stack of open colours, and ParseColour decides whether an
 * opening tag is real. Each pass of the scan either consumes a whole tag or copies one code point
 * with the colour on top of the stack, so text and colours stay equal in length.
 */
#include "engine/render/gl/RichText.h"

#include "engine/render/gl/Utf32.h"

#include <array>
#include <utility>

namespace engine::gl {

namespace {

constexpr std::u32string_view kOpen = U"<color=";
constexpr std::u32string_view kClose = U"</color>";

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// substr throws when at is past the end; Parse calls this only with i inside the source. A
// remainder shorter than the prefix compares unequal.
bool StartsWithAt(std::u32string_view text, std::size_t at, std::u32string_view prefix) {
    return text.substr(at, prefix.size()) == prefix;
}

}  // namespace

std::optional<glm::u8vec4> RichText::ParseColour(std::string_view value) {
    // A lone quote mark is left as it is, since stripping needs two characters.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (!value.empty() && value.front() == '#') {
        const std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        // Alpha starts at 255, so six digits give an opaque colour: #FF8000 becomes 255, 128, 0,
        // 255.
        glm::u8vec4 colour(255);
        for (std::size_t i = 0; i < hex.size(); i += 2) {
            const int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            colour[static_cast<int>(i / 2)] = static_cast<std::uint8_t>(hi * 16 + lo);
        }
        return colour;
    }
    static constexpr std::array<std::pair<std::string_view, glm::u8vec4>, 11> kNames{{
        {"red", {255, 0, 0, 255}},      {"green", {0, 128, 0, 255}},   {"blue", {0, 0, 255, 255}},
        {"white", {255, 255, 255, 255}}, {"black", {0, 0, 0, 255}},     {"yellow", {255, 255, 0, 255}},
        {"cyan", {0, 255, 255, 255}},    {"magenta", {255, 0, 255, 255}}, {"orange", {255, 165, 0, 255}},
        {"grey", {128, 128, 128, 255}},  {"gray", {128, 128, 128, 255}},
    }};
    // Names match exactly, so Red is not found.
    for (const auto& [name, colour] : kNames) {
        if (value == name) return colour;
    }
    return std::nullopt;
}

RichText RichText::Parse(std::string_view utf8) {
    const std::u32string source = utf32::Decode(utf8);
    RichText out;
    std::vector<glm::u8vec4> open;
    std::size_t i = 0;
    while (i < source.size()) {
        if (StartsWithAt(source, i, kOpen)) {
            const std::size_t end = source.find(U'>', i + kOpen.size());
            if (end != std::u32string::npos) {
                // For <color=red> at i = 0 the prefix is 7 long and end is 10, which leaves 3 code
                // points, red.
                const std::string value = utf32::Encode(std::u32string_view(source).substr(i + kOpen.size(), end - i - kOpen.size()));
                if (const auto colour = ParseColour(value)) {
                    open.push_back(*colour);
                    i = end + 1;
                    continue;
                }
            }
        } else if (StartsWithAt(source, i, kClose) && !open.empty()) {
            open.pop_back();
            i += kClose.size();
            continue;
        }
        // Rejected tags arrive here too: only their first character is copied, and the scan
        // resumes right after it.
        out.text.push_back(source[i]);
        out.colours.push_back(open.empty() ? std::nullopt : std::optional<glm::u8vec4>(open.back()));
        ++i;
    }
    return out;
}

}  // namespace engine::gl
