#pragma once
// Breaks a text into lines: always at "\n", and, given a width, wherever the next piece would pass
// it. Lines break after spaces (which hang at the end of the line and are not counted), before and
// after ideographs, kana and Hangul, never before closing punctuation ("，。！？)" …) nor after
// opening punctuation ("「（(" …). A word wider than the whole width is cut between characters,
// never inside a character and its combining marks. Breaking works on the logical order, so a
// right-to-left paragraph wraps by reading order and each line is put in display order afterwards.

#include "engine/ui/TextMeasure.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace engine {

struct TextLineRange final {
    std::size_t begin = 0;  // the line's code points [begin, end), without the spaces it broke at
    std::size_t end = 0;
    std::size_t paragraph = 0;  // which "\n"-separated paragraph it belongs to
    float width = 0.0f;
    float height = 0.0f;
    bool cutInsideWord = false;  // a word too wide for the line was cut here
};

struct TextParagraph final {
    std::size_t begin = 0;
    std::size_t end = 0;
};

class TextWrap final {
public:
    // No `maxWidth`: one line per paragraph, kept whole.
    static std::vector<TextLineRange> Break(const TextCodePoints& text, std::optional<float> maxWidth,
                                       const TextMeasure& measure);
    static std::vector<TextParagraph> Paragraphs(const TextCodePoints& text);
    // Whether a line may end between text[at - 1] and text[at].
    static bool CanBreakBefore(const std::u32string& text, std::size_t at);
};

}  // namespace engine
