#include "engine/render/gl/TextBitmap.h"

#include "engine/render/gl/Utf32.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <utility>

namespace engine::gl {

namespace {

// Source-over of one non-premultiplied pixel onto another.
void Blend(std::uint8_t* dst, const std::uint8_t* src) {
    const float sa = static_cast<float>(src[3]) / 255.0f;
    const float da = static_cast<float>(dst[3]) / 255.0f;
    const float outA = sa + da * (1.0f - sa);
    if (outA <= 0.0f) return;
    for (int c = 0; c < 3; ++c) {
        const float value = (static_cast<float>(src[c]) * sa + static_cast<float>(dst[c]) * da * (1.0f - sa)) / outA;
        dst[c] = static_cast<std::uint8_t>(std::clamp(value + 0.5f, 0.0f, 255.0f));
    }
    dst[3] = static_cast<std::uint8_t>(std::clamp(outA * 255.0f + 0.5f, 0.0f, 255.0f));
}

void DrawRun(TextBitmap& bitmap, const TextRun& run, int left, int top) {
    TTF_SetFontDirection(run.font->font, run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(run.font->font, run.script);
    const std::string utf8 = utf32::Encode(run.text);
    const SDL_Color colour{run.colour.r, run.colour.g, run.colour.b, run.colour.a};
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(run.font->font, utf8.c_str(), colour);
    if (!rendered) return;  // only white space: nothing to draw
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return;
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        const int ty = top + y;
        if (ty < 0 || ty >= bitmap.height) continue;
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const int tx = left + x;
            if (tx < 0 || tx >= bitmap.width) continue;
            const std::size_t at = (static_cast<std::size_t>(ty) * static_cast<std::size_t>(bitmap.width) +
                                    static_cast<std::size_t>(tx)) * 4;
            Blend(bitmap.rgba.data() + at, row + static_cast<std::ptrdiff_t>(x) * 4);
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
}

// Gaps of at least this many empty rows split the ink into bands: grown by their margin of one
// texel, the bands still leave a gap between them, so none is drawn twice.
constexpr int kSplitGap = 3;

// Reads the alpha of a bitmap's pixels by rectangle.
class AlphaGrid final {
public:
    explicit AlphaGrid(const TextBitmap& bitmap) : bitmap(bitmap) {}

    bool Inked(int x, int y) const {
        return bitmap.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(bitmap.width) + static_cast<std::size_t>(x)) * 4 + 3] != 0;
    }
    bool RowInked(int y, int x0, int x1) const {
        for (int x = x0; x < x1; ++x) {
            if (Inked(x, y)) return true;
        }
        return false;
    }
    bool ColumnInked(int x, int y0, int y1) const {
        for (int y = y0; y < y1; ++y) {
            if (Inked(x, y)) return true;
        }
        return false;
    }

private:
    const TextBitmap& bitmap;
};

// The stretches [begin, end) of 0..count where `inked` holds, split where it fails for at least
// kSplitGap one after another.
template <typename Inked>
std::vector<std::pair<int, int>> InkedStretches(int count, const Inked& inked) {
    std::vector<std::pair<int, int>> stretches;
    int empty = 0;
    for (int i = 0; i < count; ++i) {
        if (!inked(i)) {
            ++empty;
            continue;
        }
        if (stretches.empty() || empty >= kSplitGap) stretches.push_back({i, i + 1});
        else stretches.back().second = i + 1;
        empty = 0;
    }
    return stretches;
}

}  // namespace

std::vector<PixelRect> TextBitmap::InkRects() const {
    constexpr int margin = 1;
    std::vector<PixelRect> rects;
    const AlphaGrid grid(*this);
    // Bands of rows (the lines, more or less), each as wide as its own ink. Words are not cut
    // apart: a renderer sets up every triangle on one thread, and pieces per word cost it more
    // than the pixels they spare.
    for (const auto& [top, bottom] : InkedStretches(height, [&](int y) { return grid.RowInked(y, 0, width); })) {
        int left = 0, right = width;
        while (!grid.ColumnInked(left, top, bottom)) ++left;
        while (!grid.ColumnInked(right - 1, top, bottom)) --right;
        const int x0 = std::max(left - margin, 0), x1 = std::min(right + margin, width);
        const int y0 = std::max(top - margin, 0), y1 = std::min(bottom + margin, height);
        rects.push_back({x0, y0, x1 - x0, y1 - y0});
    }
    return rects;
}

TextBitmap TextBitmap::Render(const LaidOutText& layout, const glm::u8vec4& baseColour) {
    TextBitmap bitmap;
    if (layout.width <= 0 || layout.height <= 0) return bitmap;
    bitmap.width = layout.width;
    bitmap.height = layout.height;
    bitmap.rgba.resize(static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height) * 4);
    for (std::size_t i = 0; i < bitmap.rgba.size(); i += 4) {
        bitmap.rgba[i] = baseColour.r;
        bitmap.rgba[i + 1] = baseColour.g;
        bitmap.rgba[i + 2] = baseColour.b;
        bitmap.rgba[i + 3] = 0;
    }
    for (const TextRun& run : layout.runs) {
        const TextLine& line = layout.lines[static_cast<std::size_t>(run.line)];
        const int baselineShift = line.ascent - TTF_FontAscent(run.font->font);
        DrawRun(bitmap, run, line.left + run.x, line.top + baselineShift);
    }
    return bitmap;
}

}  // namespace engine::gl
