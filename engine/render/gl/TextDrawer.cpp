/*
 * Places a cached text texture in a box and draws it, after its shadow if it has one. The texture
 * comes from the cache at its rasterised size and is not stretched to the box. A text without
 * pixels draws nothing and returns an empty rectangle.
 */
#include "engine/render/gl/TextDrawer.h"

#include <cmath>

namespace engine::gl {

ClipRect TextDrawer::Draw(QuadPass& pass, const TextRequest& request, const TextPlacement& place,
                          const std::optional<TextShadow>& shadow, const std::optional<TextGradient>& gradient) {
    const TextTexture* text = cache.Get(request);
    if (!text) return {};
    const GpuTexture* texture = text->texture.get();
    const auto w = static_cast<float>(texture->width());
    const auto h = static_cast<float>(texture->height());
    // In a box 100 wide, a text of 60 leaves 40: centred it moves by 20, right-aligned by 40. A
    // wider text makes this negative and sticks out of the box.
    const float room = place.width - w;
    float x = place.x;
    if (request.align == TextAlign::Centre) x += room * 0.5f;
    if (request.align == TextAlign::Right) x += room;
    float y = place.y;
    if (place.vertical == VerticalAlign::Middle) y += (place.height - h) * 0.5f;
    if (place.vertical == VerticalAlign::Top) y += place.height - h;
    // Whole pixels keep the glyphs as sharp as they were rasterised.
    x = std::round(x);
    y = std::round(y);
    if (shadow) {
        // Drawn first, so that the text covers it.
        QuadDraw quad = QuadDraw::Rect(x + shadow->offset.x, y + shadow->offset.y, w, h, shadow->colour);
        quad.texture = texture;
        quad.alphaOnly = true;
        quad.clip = place.clip;
        pass.Draw(quad, text->ink);
    }
    QuadDraw quad = QuadDraw::Rect(x, y, w, h);
    quad.texture = texture;
    quad.clip = place.clip;
    if (gradient) {
        quad.colourTop = gradient->top;
        quad.colourBottom = gradient->bottom;
    }
    pass.Draw(quad, text->ink);
    // The text's own rectangle, without the shadow and not cut to the clip.
    return {x, y, w, h};
}

}  // namespace engine::gl
