#pragma once
// A rectangle of the drawable in pixels, bottom-left origin (GL window coordinates), as a camera's
// viewport. Apply makes it the viewport and the scissor; the clears touch only it.

#include <glm/vec4.hpp>

namespace engine::gl {

struct Viewport final {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    void Apply() const;
    void ClearColourAndDepth(const glm::vec4& colour) const;
    void ClearDepth() const;
    float aspect() const { return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f; }
};

}  // namespace engine::gl
