#pragma once
// A text as laid out: its code points with the tags taken out, each knowing the styled run it came
// from (colour, bold, italic, size). "\r\n" reads as "\n"; ill-formed UTF-8 shows as U+FFFD.

#include "engine/ui/RichText.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class TextCodePoints final {
public:
    // `baseSize` styles an empty text, which has no run.
    static TextCodePoints FromRuns(const std::vector<TextRun>& runs, int baseSize);

    std::size_t size() const { return text.size(); }
    // The style of the code point at `at`; past the end, the last one's (or the base style).
    const TextRun& StyleAt(std::size_t at) const;
    std::string Utf8(std::size_t begin, std::size_t end) const;

    std::u32string text;
    std::vector<std::uint32_t> runOf;  // per code point, an index into `runs`
    std::vector<TextRun> runs;
    TextRun baseStyle;
};

}  // namespace engine
