#pragma once
// A laid-out text rendered to RGBA pixels, top row first, not premultiplied: every run rasterised
// by SDL2_ttf in its colour and composed on the lines' common baseline.

#include "engine/render/gl/TextLayout.h"

#include <cstdint>
#include <vector>

namespace engine::gl {

struct TextBitmap final {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // Transparent pixels carry `baseColour`, so that filtering at glyph edges has no dark fringe.
    static TextBitmap Render(const LaidOutText& layout, const glm::u8vec4& baseColour);
};

}  // namespace engine::gl
