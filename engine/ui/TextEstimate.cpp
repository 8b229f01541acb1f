/*
 * Estimates text size without loading a font, from fixed advances and line heights per script.
 * Widths add up code point by code point, each scaled by the size of its own run, while a line is
 * as tall as its tallest part. The font chain's name affects the line height but not the widths.
 */
#include "engine/ui/TextEstimate.h"

#include <algorithm>

namespace engine {

namespace {

// Advances of U+0020..U+007E in thousandths of an em, Noto Sans Regular and Bold.
constexpr short kAsciiRegular[95] = {
    260, 269, 408, 646, 572, 831, 732, 225, 300, 300, 551, 572, 268, 322, 268, 372, 572, 572, 572, 572,
    572, 572, 572, 572, 572, 572, 268, 268, 572, 572, 572, 434, 899, 639, 650, 632, 730, 556, 519, 728,
    741, 339, 273, 619, 524, 907, 760, 781, 605, 781, 622, 549, 556, 731, 600, 930, 586, 566, 572, 329,
    372, 329, 572, 444, 281, 561, 615, 480, 615, 564, 344, 615, 618, 258, 258, 534, 258, 935, 618, 605,
    615, 615, 413, 479, 361, 618, 508, 786, 529, 510, 470, 380, 551, 380, 572};
constexpr short kAsciiBold[95] = {
    260, 286, 472, 646, 572, 901, 750, 266, 339, 339, 545, 572, 285, 322, 285, 413, 572, 572, 572, 572,
    572, 572, 572, 572, 572, 572, 285, 285, 572, 572, 572, 477, 897, 690, 672, 637, 740, 560, 549, 724,
    765, 389, 331, 664, 565, 943, 813, 796, 628, 796, 660, 551, 579, 756, 650, 967, 667, 624, 579, 331,
    413, 331, 572, 411, 362, 604, 633, 514, 633, 591, 387, 633, 657, 305, 305, 620, 305, 982, 657, 619,
    633, 633, 454, 497, 434, 657, 569, 856, 578, 569, 488, 394, 551, 394, 572};

constexpr float kLatinLineHeight = 1.362f;
constexpr float kCjkLineHeight = 1.448f;
constexpr float kArabicLineHeight = 2.112f;

bool IsArabic(char32_t c) {
    return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0x08A0 && c <= 0x08FF) ||
           (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

// Hangul is left out because it has its own, narrower advance; halfwidth forms from U+FF61 on are
// left out too and get the general advance.
bool IsWide(char32_t c) {
    return (c >= 0x2E80 && c <= 0x303F) || (c >= 0x3040 && c <= 0x30FF) || (c >= 0x3100 && c <= 0x31FF) ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF01 && c <= 0xFF60) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool IsHangul(char32_t c) { return (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F); }

// These code points take no width of their own: combining marks, zero-width characters and
// variation selectors.
bool IsMark(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x064B && c <= 0x065F) || c == 0x0670 || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0x20D0 && c <= 0x20FF);
}

float EmLineHeight(char32_t c) {
    if (IsArabic(c)) return kArabicLineHeight;
    if (IsWide(c) || IsHangul(c)) return kCjkLineHeight;
    return kLatinLineHeight;
}

}  // namespace

TextEstimate::TextEstimate(std::string_view chain) {
    // Only the start of the name counts, and case matters; anything else is treated as Latin.
    chainLineHeight = chain.starts_with("arabic") ? kArabicLineHeight
                      : chain.starts_with("cjk")  ? kCjkLineHeight
                                                  : kLatinLineHeight;
}

float TextEstimate::EmAdvance(char32_t c, bool bold) {
    // The tables start at the space, so 'A' (0x41) reads entry 33: 0.639 em in regular and 0.690
    // in bold.
    if (c >= 0x20 && c <= 0x7E) return static_cast<float>((bold ? kAsciiBold : kAsciiRegular)[c - 0x20]) / 1000.0f;
    const float weight = bold ? 1.05f : 1.0f;
    // Must come before the Arabic test, since the marks U+064B to U+065F also lie in the Arabic
    // range and would otherwise gain width.
    if (IsMark(c) || c == U'\n' || c == U'\r') return 0.0f;
    if (c == 0x3000 || IsWide(c)) return 1.0f;
    if (IsHangul(c)) return 0.92f;
    if (IsArabic(c)) return 0.45f * weight;
    return 0.58f * weight;
}

float TextEstimate::Width(const TextCodePoints& text, std::size_t begin, std::size_t end) const {
    float width = 0.0f;
    for (std::size_t i = begin; i < std::min(end, text.size()); ++i) {
        const TextRun& style = text.StyleAt(i);
        // A regular 'A' at size 20 adds 12.78. Neighbouring characters do not affect each other,
        // so there is no kerning.
        width += EmAdvance(text.text[i], style.bold) * static_cast<float>(style.size);
    }
    return width;
}

float TextEstimate::LineHeight(const TextCodePoints& text, std::size_t begin, std::size_t end) const {
    // Starting from the style at `begin` gives a line without characters a height as well; StyleAt
    // also answers for positions past the end.
    float height = chainLineHeight * static_cast<float>(text.StyleAt(begin).size);
    for (std::size_t i = begin; i < std::min(end, text.size()); ++i) {
        // A character can raise the line but never lower it below the chain's own height. In a
        // Latin line at size 20, a Chinese character of the same size lifts 27.24 to 28.96, while
        // one at size 10 changes nothing.
        const float em = std::max(chainLineHeight, EmLineHeight(text.text[i]));
        height = std::max(height, em * static_cast<float>(text.StyleAt(i).size));
    }
    return height;
}

}  // namespace engine
