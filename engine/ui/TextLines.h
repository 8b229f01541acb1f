#pragma once
// A text laid out in its box: tags parsed, lines broken (TextWrap) and, with best fit, the largest
// font size in [bestFitMinSize, bestFitMaxSize] at which every line fits the box's width and all
// lines its height without cutting a word (the smallest size when none does; <size=N> tags keep
// their size). The same lay-out serves headless tests (TextEstimate) and the window (its fonts).

#include "engine/ui/TextMeasure.h"
#include "engine/ui/TextWrap.h"

#include <glm/vec4.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextSettings final {
    std::string_view text;
    bool richText = true;
    glm::vec4 color{1.0f};
    int fontSize = 28;
    float sizeTagScale = 1.0f;  // what a <size=N> tag's N is multiplied by
    float boxWidth = 0.0f;
    float boxHeight = 0.0f;
    bool wrap = false;  // break lines at the box's width
    bool bestFit = false;
    int bestFitMinSize = 10;
    int bestFitMaxSize = 40;
};

class TextLines final {
public:
    static TextLines Lay(const TextSettings& settings, const TextMeasure& measure);

    std::size_t count() const { return lines.size(); }
    std::string LineText(std::size_t line) const { return text.Utf8(lines.at(line).begin, lines.at(line).end); }
    // Every line fits the box's width and all of them its height; no word had to be cut.
    bool FitsIn(float boxWidth, float boxHeight) const;

    TextCodePoints text;
    std::vector<TextLineRange> lines;
    std::vector<TextParagraph> paragraphs;
    int fontSize = 0;  // the size used (best fit's choice)
    float width = 0.0f;
    float height = 0.0f;

private:
    static TextLines LayAtSize(const TextSettings& settings, int fontSize, const TextMeasure& measure);
};

}  // namespace engine
