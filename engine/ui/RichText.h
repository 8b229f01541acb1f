#pragma once
// The rich-text tags a Text keeps in its string: <color=#RRGGBB>, <color=#RRGGBBAA>,
// <color=name> (red, green, blue, white, black, yellow, orange, cyan, magenta, grey, gray, purple)
// closed by </color>, and <b>, <i>, <size=N> with their closing tags. Tags nest. Anything else in
// angle brackets, and a tag that does not parse, is shown as written.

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
    // are the Text's own, used outside any tag.
    static std::vector<TextRun> Parse(std::string_view text, glm::vec4 baseColor, int baseSize);
    // The string without its tags.
    static std::string Strip(std::string_view text);
};

}  // namespace engine
