#pragma once
// Everything that decides a text's pixels; the text cache is keyed by it. Sizes and the box are in
// pixels. A request made by hand draws one line per "\n" at its pixel size; one made for a Text
// (`For`) carries the Text's wrapping and best fit in its rectangle on the screen.

#include "engine/ui/TextLines.h"

#include <glm/vec4.hpp>

#include <string>

namespace engine {
class Text;
}  // namespace engine

namespace engine::gl {

enum class TextAlign { Left, Centre, Right };

struct TextRequest final {
    std::string text;  // UTF-8 with rich-text tags
    std::string chain = "latin";
    int pixelSize = 32;
    glm::u8vec4 colour{255};  // of the text outside colour tags
    TextAlign align = TextAlign::Left;
    bool richText = true;
    float sizeTagScale = 1.0f;  // pixels per unit of a <size=N> tag
    float boxWidth = 0.0f;
    float boxHeight = 0.0f;
    bool wrap = false;  // break lines at `boxWidth`
    bool bestFit = false;
    int bestFitMinSize = 10;
    int bestFitMaxSize = 40;

    // A Text on a canvas of `canvasScale` pixels per unit, in its rectangle on the screen.
    static TextRequest For(const engine::Text& text, float canvasScale);
    // The lay-out settings, in pixels. Valid while the request lives.
    engine::TextSettings Settings() const;
};

}  // namespace engine::gl
