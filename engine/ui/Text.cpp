/*
 * Turns a Text's fields into what drawing and measuring need: plain text, styled runs, or settings
 * from which TextLines makes the lines. Both Layout calls go through Settings at scale 1, so their
 * results are in canvas units.
 */
#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/TextEstimate.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::string Text::PlainText() const { return richText ? RichText::Strip(text) : text; }

std::vector<TextRun> Text::Runs() const {
    // Without rich text there is exactly one run, even when the string is empty.
    if (!richText) return {TextRun{text, color, false, false, fontSize}};
    return RichText::Parse(text, color, fontSize);
}

TextSettings Text::Settings(glm::vec2 box, float scale) const {
    // Rounds to whole sizes and never goes below 1: size 10 at scale 0.04 would otherwise become
    // 0.
    const auto scaled = [&](int size) { return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale))); };
    TextSettings settings;
    settings.text = text;
    settings.richText = richText;
    settings.color = color;
    settings.fontSize = scaled(fontSize);
    // The text is passed with its tags still in it, so sizes written in them need the scale
    // separately.
    settings.sizeTagScale = scale;
    settings.boxWidth = box.x;
    settings.boxHeight = box.y;
    settings.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    settings.bestFit = resizeTextForBestFit;
    settings.bestFitMinSize = scaled(resizeTextMinSize);
    settings.bestFitMaxSize = scaled(resizeTextMaxSize);
    return settings;
}

TextLines Text::Layout() const { return Layout(TextEstimate(font.name)); }

TextLines Text::Layout(const TextMeasure& measure) const {
    const RectTransform* rect = rectTransform();
    TextSettings settings = Settings(rect ? rect->size() : glm::vec2(0.0f));
    settings.wrap = settings.wrap && rect;  // no rectangle, no width to wrap at
    return TextLines::Lay(settings, measure);
}

}  // namespace engine
