#include "engine/render/gl/QuadDraw.h"

namespace engine::gl {

QuadDraw QuadDraw::Rect(float x, float y, float width, float height, const glm::vec4& colour) {
    QuadDraw quad;
    quad.corners = {glm::vec2(x, y), glm::vec2(x, y + height), glm::vec2(x + width, y + height),
                    glm::vec2(x + width, y)};
    quad.Colour(colour);
    return quad;
}

}  // namespace engine::gl
