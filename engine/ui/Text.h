#pragma once
// Text: a string drawn in its rectangle. The string keeps its rich-text colour tags as written
// (see RichText); `Runs()` gives the renderer the styled pieces. With `richText` off the tags are
// shown as written. The font is an entry of the game's font list (see Font); the size is in canvas
// units. Shadow and gradient are flags with their colours: a gradient runs from `color` at the top
// to `gradientEndColor` at the bottom.
// Lines break at "\n" and, with `horizontalOverflow` Wrap (the default), at the rectangle's width
// (TextWrap's rules); lines past the rectangle's bottom still show. With best fit the font size
// shrinks, down to `resizeTextMinSize`, until the text fits its rectangle (TextLines).

#include "engine/ui/Alignment.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLines.h"

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace engine {

enum class HorizontalWrapMode { Wrap, Overflow };

class Text final : public ComponentOf<Text, Graphic> {
public:
    Text() { raycastTarget = false; }  // captions do not catch the pointer unless asked to

    std::string text;
    Font font;
    int fontSize = 28;
    Alignment alignment = Alignment::MiddleCenter;
    bool richText = true;
    bool shadow = false;
    glm::vec4 shadowColor{0.0f, 0.0f, 0.0f, 0.5f};
    glm::vec2 shadowOffset{1.0f, -1.0f};
    bool gradient = false;
    glm::vec4 gradientEndColor{1.0f};
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    // What shows: the string without its tags (with them, when rich text is off).
    std::string PlainText() const;
    std::vector<TextRun> Runs() const;
    // How it lays out in a box of `box` units whose sizes count `scale` times (a renderer passes
    // its pixels and the canvas scale). Valid while the text is unchanged.
    TextSettings Settings(glm::vec2 box, float scale = 1.0f) const;
    // Its lines in its rectangle, in canvas units: measured by the headless estimate of its font
    // chain, or by `measure`.
    TextLines Layout() const;
    TextLines Layout(const TextMeasure& measure) const;
};

}  // namespace engine
