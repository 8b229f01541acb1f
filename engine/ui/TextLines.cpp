/*
 * Lays a text out at one size, or searches for the largest size that fits its box. Each size tried
 * is laid out from the start: runs, then code points, then paragraphs and broken lines, whose
 * widest line and summed heights become the extent that FitsIn judges.
 */
#include "engine/ui/TextLines.h"

#include <algorithm>

namespace engine {

namespace {
constexpr float kFitTolerance = 0.01f;
}  // namespace

TextLines TextLines::LayAtSize(const TextSettings& settings, int fontSize, const TextMeasure& measure) {
    TextLines out;
    out.fontSize = fontSize;
    const std::vector<TextRun> runs = settings.richText
                                          ? RichText::Parse(settings.text, settings.color, fontSize, settings.sizeTagScale)
                                          : std::vector<TextRun>{{std::string(settings.text), settings.color, false, false, fontSize}};
    out.text = TextCodePoints::FromRuns(runs, fontSize);
    out.paragraphs = TextWrap::Paragraphs(out.text);
    out.lines = TextWrap::Break(out.text, settings.wrap ? std::optional<float>(settings.boxWidth) : std::nullopt, measure);
    for (const TextLineRange& line : out.lines) {
        out.width = std::max(out.width, line.width);
        out.height += line.height;
    }
    return out;
}

TextLines TextLines::Lay(const TextSettings& settings, const TextMeasure& measure) {
    if (!settings.bestFit) return LayAtSize(settings, settings.fontSize, measure);
    // A larger size never fits where a smaller one does not, so the largest fitting size is found
    // by halving the range.
    int low = std::max(1, settings.bestFitMinSize);
    int high = std::max(low, settings.bestFitMaxSize);
    // The smallest size comes first, since it is the answer when nothing fits. Past the next
    // check, `best` always holds a lay-out that fits, made at size `low`.
    TextLines best = LayAtSize(settings, low, measure);
    if (!best.FitsIn(settings.boxWidth, settings.boxHeight)) return best;
    while (low < high) {
        // Rounded up so that `low = middle` always narrows the range: with 10 and 11 left, middle
        // is 11, where rounding down would give 10 again and loop forever.
        const int middle = low + (high - low + 1) / 2;
        TextLines candidate = LayAtSize(settings, middle, measure);
        if (candidate.FitsIn(settings.boxWidth, settings.boxHeight)) {
            low = middle;
            best = std::move(candidate);
        } else {
            high = middle - 1;
        }
    }
    return best;
}

bool TextLines::FitsIn(float boxWidth, float boxHeight) const {
    const bool cut = std::any_of(lines.begin(), lines.end(), [](const TextLineRange& line) { return line.cutInsideWord; });
    return !cut && width <= boxWidth + kFitTolerance && height <= boxHeight + kFitTolerance;
}

}  // namespace engine
