/*
 * Flattens styled runs into one sequence of code points, with a parallel list naming the run each
 * came from. `text` and `runOf` must stay the same length, because StyleAt uses one position for
 * both.
 */
#include "engine/ui/TextCodePoints.h"

#include "engine/json/Utf8.h"
#include "engine/ui/Utf8.h"

namespace engine {

TextCodePoints TextCodePoints::FromRuns(const std::vector<TextRun>& runs, int baseSize) {
    TextCodePoints out;
    out.baseStyle.size = baseSize;
    // An empty text takes its colour from the first run, if there is one, but neither bold nor
    // italic.
    if (!runs.empty()) out.baseStyle = TextRun{{}, runs.front().color, false, false, baseSize};
    out.runs = runs;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        for (const char32_t c : utf8::Decode(utf8::ReplaceInvalid(runs[r].text))) {
            if (c == U'\n' && !out.text.empty() && out.text.back() == U'\r') {
                // The line feed overwrites the carriage return already stored and adds no entry,
                // so the pair is joined even when it spans two runs.
                out.text.back() = U'\n';
                continue;
            }
            out.text.push_back(c);
            out.runOf.push_back(static_cast<std::uint32_t>(r));
        }
    }
    return out;
}

const TextRun& TextCodePoints::StyleAt(std::size_t at) const {
    // Without this return, size() - 1 would wrap around on an empty text.
    if (text.empty()) return baseStyle;
    return runs[runOf[std::min(at, text.size() - 1)]];
}

std::string TextCodePoints::Utf8(std::size_t begin, std::size_t end) const {
    // Positions count code points, not bytes; an end past the text is cut back, and an empty range
    // gives an empty string.
    end = std::min(end, text.size());
    if (begin >= end) return {};
    return utf8::Encode(std::vector<char32_t>(text.begin() + static_cast<std::ptrdiff_t>(begin),
                                              text.begin() + static_cast<std::ptrdiff_t>(end)));
}

}  // namespace engine
