#pragma once
// The rich-text tags a Text keeps in its string: <color=#RGB>, <color=#RGBA>, <color=#RRGGBB>,
// <color=#RRGGBBAA> and <color=name> (any CSS colour name, see TextColourNames; the value may be
// quoted) closed by </color>, and <b>, <i>, <size=N> with their closing tags. Tags nest. A colour
// tag whose value is no colour is still a tag: it is logged once and its text keeps the colour
// around it, so a player never sees the markup. Anything else in angle brackets, and a closing tag
// with nothing open, is shown as written.

#include <glm/vec4.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextRun final {
    std::string text;
    glm::vec4 color{1.0f};
    bool bold = false;
    bool italic = false;
    int size = 0;  // font size in canvas units
};

class RichText final {
public:
    // The string cut into runs of one style each, the tags removed. `baseColor` and `baseSize`
    // are the Text's own, used outside any tag; a <size=N> tag gives N × `sizeTagScale` (rounded),
    // so a renderer can read the sizes in its own pixels.
    static std::vector<TextRun> Parse(std::string_view text, glm::vec4 baseColor, int baseSize,
                                      float sizeTagScale = 1.0f);
    // The string without its tags.
    static std::string Strip(std::string_view text);
};

}  // namespace engine
