#pragma once
// Rich-text colour tags as the game's strings carry them: "<color=#RRGGBB>...</color>" (also
// #RRGGBBAA and a few colour names). Tags nest; the innermost colour wins. A closing tag with
// nothing open, or an opening tag that does not parse, is ordinary text and shown as such; an
// opening tag left unclosed colours the rest of the string.

#include <glm/vec4.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::gl {

struct RichText final {
    std::u32string text;                               // without the tags
    std::vector<std::optional<glm::u8vec4>> colours;   // one per code point; none: the base colour

    static RichText Parse(std::string_view utf8);
    // "#RRGGBB", "#RRGGBBAA" or a name (red, green, blue, white, black, yellow, cyan, magenta,
    // orange, grey/gray); anything else is none.
    static std::optional<glm::u8vec4> ParseColour(std::string_view value);
};

}  // namespace engine::gl
