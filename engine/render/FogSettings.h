#pragma once
// Linear distance fog: nothing nearer than `startDistance`, full fog colour from `endDistance` on,
// distances in world units from the camera.

#include <glm/vec4.hpp>

namespace engine {

struct FogSettings final {
    bool enabled = false;
    glm::vec4 color{0.5f, 0.5f, 0.5f, 1.0f};
    float startDistance = 0.0f;
    float endDistance = 300.0f;

    // How much of a surface shows through at `distance`: 1 clear, 0 all fog (1 when fog is off).
    // With end at or before start the fog is a wall at `endDistance`.
    float Visibility(float distance) const;
};

}  // namespace engine
