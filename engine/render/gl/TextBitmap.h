#pragma once
// A laid-out text rendered to RGBA pixels, top row first, not premultiplied: every run rasterised
// by SDL2_ttf in its colour and composed on the lines' common baseline.

#include "engine/render/gl/TextLayout.h"

#include <cstdint>
#include <vector>

namespace engine::gl {

// A rectangle of a bitmap's pixels, top-left origin.
struct PixelRect final {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct TextBitmap final {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // Rectangles that hold every pixel with some alpha, none overlapping another: one per band of
    // rows with ink (the lines, more or less), each as wide as its own ink and grown by one pixel on every side
    // (within the bitmap), so that filtering at their edges reads only transparent pixels beyond
    // them. Empty for a bitmap without ink.
    std::vector<PixelRect> InkRects() const;

    // Transparent pixels carry `baseColour`, so that filtering at glyph edges has no dark fringe.
    static TextBitmap Render(const LaidOutText& layout, const glm::u8vec4& baseColour);
};

}  // namespace engine::gl
