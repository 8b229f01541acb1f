#pragma once
// How wide and how high a piece of a text is, in the units of its sizes. Line breaking and best
// fit ask it; headless the estimate answers (TextEstimate), in the window the font chain does, so
// both break lines by one rule.

#include "engine/ui/TextCodePoints.h"

#include <cstddef>

namespace engine {

class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    // The advance of code points [begin, end) set on one line, as drawn.
    virtual float Width(const TextCodePoints& text, std::size_t begin, std::size_t end) const = 0;
    // The height of a line holding [begin, end); an empty line takes the style at `begin`.
    virtual float LineHeight(const TextCodePoints& text, std::size_t begin, std::size_t end) const = 0;

protected:
    TextMeasure() = default;
    TextMeasure(const TextMeasure&) = default;
    TextMeasure& operator=(const TextMeasure&) = default;
};

}  // namespace engine
