#pragma once
// The headless text measure: advances and line heights estimated from the game's fonts (the Noto
// faces of assets/lang/fonts.json) without opening them. Printable ASCII uses the Latin face's own
// advances; an ideograph, kana or fullwidth sign is one em, a Hangul syllable 0.92 em, an Arabic
// letter about 0.45 em (letters join), a combining mark nothing, anything else 0.58 em. A line is
// as high as its tallest face: 1.36 em Latin, 1.45 em CJK, 2.11 em Arabic. The chain's name picks
// the face a line is at least as high as ("arabic…", "cjk…", else Latin).

#include "engine/ui/TextMeasure.h"

#include <string_view>

namespace engine {

class TextEstimate final : public TextMeasure {
public:
    explicit TextEstimate(std::string_view chain = {});

    float Width(const TextCodePoints& text, std::size_t begin, std::size_t end) const override;
    float LineHeight(const TextCodePoints& text, std::size_t begin, std::size_t end) const override;

    // Em widths, for tests that reason about lines.
    static float EmAdvance(char32_t c, bool bold);

private:
    float chainLineHeight = 0.0f;  // in em
};

}  // namespace engine
