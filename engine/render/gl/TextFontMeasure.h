#pragma once
// Measures texts with the fonts they are drawn with: a piece of text is cut into runs of one face,
// one style and one script (each code point from the first face of its style's chain that holds
// it; spaces, digits and marks stay with their neighbour's face when it has them), and each run is
// measured as HarfBuzz inside SDL2_ttf shapes it. The text lay-out draws the same runs, so the
// lines it breaks by these widths are the lines it draws.

#include "engine/render/gl/FontLibrary.h"
#include "engine/ui/TextMeasure.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine::gl {

struct TextPiece final {
    std::size_t begin = 0;
    std::size_t end = 0;
    const OpenFont* font = nullptr;
    const char* script = "Zyyy";  // ISO 15924 tag given to the shaper
};

struct TextLineMetrics final {
    int ascent = 0;
    int descent = 0;  // below the baseline, positive
};

class TextFontMeasure final : public engine::TextMeasure {
public:
    TextFontMeasure(FontLibrary& fonts, std::string chain) : fonts(fonts), chain(std::move(chain)) {}

    float Width(const engine::TextCodePoints& text, std::size_t begin, std::size_t end) const override;
    float LineHeight(const engine::TextCodePoints& text, std::size_t begin, std::size_t end) const override;

    // The runs of [begin, end) in logical order; none when the chain has no face.
    std::vector<TextPiece> Pieces(const engine::TextCodePoints& text, std::size_t begin, std::size_t end) const;
    TextLineMetrics Metrics(const engine::TextCodePoints& text, std::size_t begin, std::size_t end) const;
    static int ShapedWidth(const OpenFont& font, std::u32string_view text, bool rightToLeft, const char* script);
    static void SetShaping(const OpenFont& font, bool rightToLeft, const char* script);
    static bool IsRightToLeftScript(const char* script);

private:
    const std::vector<const OpenFont*>& ChainFor(const engine::TextRun& style) const;

    FontLibrary& fonts;
    std::string chain;
};

}  // namespace engine::gl
