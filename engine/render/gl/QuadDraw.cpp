/*
 * Lays out a quad's corners as an upright rectangle and rotates them in place about a pivot.
 */
#include "engine/render/gl/QuadDraw.h"

#include <cmath>

namespace engine::gl {

QuadDraw QuadDraw::Rect(float x, float y, float width, float height, const glm::vec4& colour) {
    QuadDraw quad;
    quad.corners = {glm::vec2(x, y), glm::vec2(x, y + height), glm::vec2(x + width, y + height),
                    glm::vec2(x + width, y)};
    quad.Colour(colour);
    return quad;
}

QuadDraw& QuadDraw::Turn(glm::vec2 pivot, float radians) {
    // Skipping the arithmetic keeps unturned corners exact, which QuadPass needs for its
    // whole-pixel test.
    if (radians == 0.0f) return *this;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    for (glm::vec2& corner : corners) {
        const glm::vec2 d = corner - pivot;
        // A quarter turn takes the offset (1, 0) to (0, 1).
        corner = pivot + glm::vec2(c * d.x - s * d.y, s * d.x + c * d.y);
    }
    return *this;
}

}  // namespace engine::gl
