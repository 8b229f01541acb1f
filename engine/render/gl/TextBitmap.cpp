#include "engine/render/gl/TextBitmap.h"

#include "engine/render/gl/Utf32.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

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

}  // namespace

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
