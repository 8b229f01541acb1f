/*
 * Splits a text at newlines into paragraphs, then fills the lines of each one greedily, measuring
 * every candidate from the line's start. NextLine takes the last allowed break that fits and falls
 * back to CutWord when there is none; each returns the index where the next line starts. That
 * index always moves forward, which ends the loop over a paragraph. All ranges are half-open and
 * count from the start of the whole text, not of the paragraph.
 */
#include "engine/ui/TextWrap.h"

#include <algorithm>
#include <string_view>

namespace engine {

namespace {

// Room for rounding: a line exactly as wide as the box still fits.
constexpr float kFitTolerance = 0.01f;

// The no-break space U+00A0 is not among these, so it is never trimmed from a line's end, and
// NoBreakAfter refuses a break behind it.
bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

bool IsCloseKnit(char32_t c) {  // ideographs, kana, Hangul and CJK signs: a line may break on either side
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x303F) || (c >= 0x3040 && c <= 0x31FF) ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA960 && c <= 0xA97F) ||
           (c >= 0xAC00 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF01 && c <= 0xFF60) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

// Combining marks, joiners and variation selectors belong to the character before them.
bool ExtendsPrevious(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x0483 && c <= 0x0489) || (c >= 0x0591 && c <= 0x05C7) ||
           (c >= 0x0610 && c <= 0x061A) || (c >= 0x064B && c <= 0x065F) || c == 0x0670 ||
           (c >= 0x06D6 && c <= 0x06ED) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
           c == 0x200C || c == 0x200D || (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE00 && c <= 0xFE0F) ||
           (c >= 0xFE20 && c <= 0xFE2F) || (c >= 0xE0100 && c <= 0xE01EF);
}

bool NoBreakBefore(char32_t c) {
    static constexpr std::u32string_view kClosing =
        U",.!?:;)]}%'\"\u00BB\u2019\u201D\u2026\u2025\u3001\u3002\u3009\u300B\u300D\u300F\u3011\u3015\u3017\u3019"
        U"\u301B\u301E\u301F\u30FC\u3005\u309D\u309E\u30FB\u30FD\u30FE\u3041\u3043\u3045\u3047\u3049\u3063\u3083"
        U"\u3085\u3087\u308E\u30A1\u30A3\u30A5\u30A7\u30A9\u30C3\u30E3\u30E5\u30E7\u30EE\u30F5\u30F6\uFF01\uFF09"
        U"\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\uFF3D\uFF5D\uFF60\u060C\u061B\u061F\u06D4";
    // A mark must be refused here too: after an ideograph, CanBreakBefore would otherwise allow
    // the break and part a variation selector from its base.
    return ExtendsPrevious(c) || kClosing.find(c) != std::u32string_view::npos;
}

bool NoBreakAfter(char32_t c) {
    static constexpr std::u32string_view kOpening =
        U"([{\u00AB\u2018\u201C\u3008\u300A\u300C\u300E\u3010\u3014\u3016\u3018\u301A\u301D\uFF08\uFF3B\uFF5B\uFF5F";
    return c == 0x200D || c == 0x00A0 || kOpening.find(c) != std::u32string_view::npos;
}

// The end of [begin, end) without its trailing spaces.
std::size_t TrimEnd(const std::u32string& text, std::size_t begin, std::size_t end) {
    while (end > begin && IsSpace(text[end - 1])) --end;
    return end;
}

bool Fits(float width, std::optional<float> maxWidth) { return !maxWidth || width <= *maxWidth + kFitTolerance; }

class ParagraphBreaker final {
public:
    ParagraphBreaker(const TextCodePoints& text, const TextMeasure& measure, float maxWidth, std::size_t paragraph)
        : text(text), measure(measure), maxWidth(maxWidth), paragraph(paragraph) {}

    void Break(TextParagraph range, std::vector<TextLineRange>& lines) const {
        std::size_t start = range.begin;
        do {
            start = NextLine(start, range.end, lines);
        } while (start < range.end);
    }

private:
    // Lays the line that starts at `start`; returns where the next one starts.
    std::size_t NextLine(std::size_t start, std::size_t end, std::vector<TextLineRange>& lines) const {
        std::optional<std::size_t> lastFit;
        // With "ab cd" and room for four equally wide characters, 3 is the first break: [0, 2)
        // fits and lastFit becomes 3. At 5 the whole text is too wide, so the line is [0, 2) and
        // the next starts at 3, past the space.
        for (std::size_t at = start + 1; at <= end; ++at) {
            // The paragraph's end is always a candidate. CanBreakBefore is not asked there, as it
            // would look at the newline or refuse the end of the text.
            if (at < end && !TextWrap::CanBreakBefore(text.text, at)) continue;
            const std::size_t visible = TrimEnd(text.text, start, at);
            if (visible == start) continue;  // leading spaces go with the first word
            if (!Fits(measure.Width(text, start, visible), maxWidth)) break;
            lastFit = at;
        }
        if (lastFit) {
            Add(lines, start, TrimEnd(text.text, start, *lastFit), false);
            return *lastFit;
        }
        return CutWord(start, end, lines);
    }

    // The first word alone is too wide: as many whole characters as fit, at least one.
    std::size_t CutWord(std::size_t start, std::size_t end, std::vector<TextLineRange>& lines) const {
        // The first character is taken unmeasured, so even a box narrower than one letter gets a
        // line and the text moves on.
        std::size_t cut = NextCharacter(start, end);
        // NextCharacter stays at `end` once there, so `at > cut` is what stops the loop when the
        // whole rest has fitted.
        for (std::size_t at = NextCharacter(cut, end); at <= end && at > cut; at = NextCharacter(at, end)) {
            if (!Fits(measure.Width(text, start, at), maxWidth)) break;
            cut = at;
        }
        Add(lines, start, cut, true);
        return cut;
    }

    std::size_t NextCharacter(std::size_t at, std::size_t end) const {
        if (at >= end) return end;
        ++at;
        while (at < end && ExtendsPrevious(text.text[at])) ++at;
        return at;
    }

    void Add(std::vector<TextLineRange>& lines, std::size_t begin, std::size_t end, bool cut) const {
        lines.push_back({begin, end, paragraph, measure.Width(text, begin, end), measure.LineHeight(text, begin, end), cut});
    }

    const TextCodePoints& text;
    const TextMeasure& measure;
    float maxWidth;
    std::size_t paragraph;
};

}  // namespace

bool TextWrap::CanBreakBefore(const std::u32string& text, std::size_t at) {
    if (at == 0 || at >= text.size()) return false;
    const char32_t before = text[at - 1];
    const char32_t after = text[at];
    // Refusals come before permissions: a space followed by ")" does not break, nor does an
    // ideograph followed by "。", and a run of spaces can break only after its last one.
    if (IsSpace(after) || NoBreakBefore(after) || NoBreakAfter(before)) return false;
    if (IsSpace(before) || before == 0x200B) return true;
    return IsCloseKnit(before) || IsCloseKnit(after);
}

// "a\n\nb" gives [0, 1), [2, 2) and [3, 4): a newline belongs to no paragraph, and a text that is
// empty or ends in a newline still gets a last, empty paragraph.
std::vector<TextParagraph> TextWrap::Paragraphs(const TextCodePoints& text) {
    std::vector<TextParagraph> paragraphs;
    std::size_t begin = 0;
    while (true) {
        const std::size_t newline = text.text.find(U'\n', begin);
        const std::size_t end = newline == std::u32string::npos ? text.size() : newline;
        paragraphs.push_back({begin, end});
        if (newline == std::u32string::npos) return paragraphs;
        begin = newline + 1;
    }
}

std::vector<TextLineRange> TextWrap::Break(const TextCodePoints& text, std::optional<float> maxWidth,
                                      const TextMeasure& measure) {
    std::vector<TextLineRange> lines;
    const std::vector<TextParagraph> paragraphs = Paragraphs(text);
    for (std::size_t p = 0; p < paragraphs.size(); ++p) {
        const TextParagraph range = paragraphs[p];
        // An empty paragraph has no break to look for but still takes a line, with its own
        // measured height. A line without a limit keeps its trailing spaces in its range and
        // width, unlike a broken one.
        if (!maxWidth || range.begin == range.end) {
            lines.push_back({range.begin, range.end, p, measure.Width(text, range.begin, range.end),
                             measure.LineHeight(text, range.begin, range.end), false});
            continue;
        }
        ParagraphBreaker(text, measure, *maxWidth, p).Break(range, lines);
    }
    return lines;
}

}  // namespace engine

