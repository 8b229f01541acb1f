#pragma once
// One 2D quad for the quad pass: an image, a flat colour or a text texture, on screen pixels with
// the origin at the bottom-left corner of the viewport, y up.

#include "engine/render/gl/GpuTexture.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <optional>

namespace engine::gl {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

// An axis-aligned rectangle in the same pixels: what lies outside is not drawn.
struct ClipRect final {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// A part of a quad to draw, in the quad's own coordinates (0..1 from its bottom-left corner along
// its bottom and left edges): a text draws only the bands of its texture that hold ink.
struct QuadPiece final {
    glm::vec2 min{0.0f};
    glm::vec2 max{1.0f};
};

struct QuadDraw final {
    // Corners in order bottom-left, top-left, top-right, bottom-right (any rotation or skew).
    std::array<glm::vec2, 4> corners{};
    // Null: a flat colour.
    const GpuTexture* texture = nullptr;
    // The part of the texture shown: min and max in texture coordinates (top-left origin).
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{1.0f};
    // Multiplies the texture; top and bottom differ for a vertical gradient.
    glm::vec4 colourTop{1.0f};
    glm::vec4 colourBottom{1.0f};
    // The texels shown are all opaque, though the texture (an atlas page) may not be.
    bool texelsOpaque = false;
    // Only the texture's alpha is used, with the colour above (text shadows).
    bool alphaOnly = false;
    FillMethod fill = FillMethod::None;
    float fillAmount = 1.0f;  // 0 to 1
    // Horizontal: 0 from the left, 1 from the right. Vertical: 0 from the bottom, 1 from the top.
    // Radial360: where the sweep starts, 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;  // Radial360
    std::optional<ClipRect> clip{};

    // An upright rectangle with its bottom-left corner at (x, y).
    static QuadDraw Rect(float x, float y, float width, float height, const glm::vec4& colour = glm::vec4(1.0f));
    // Turns the corners by `radians` (counter-clockwise, y up) about `pivot`.
    QuadDraw& Turn(glm::vec2 pivot, float radians);
    QuadDraw& Colour(const glm::vec4& colour) {
        colourTop = colourBottom = colour;
        return *this;
    }
};

}  // namespace engine::gl
