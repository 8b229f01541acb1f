#pragma once
// What the mesh pass needs for one camera: its matrices and the scene-wide light, fog and
// curved-world bend. Plain values; the render-description pass fills them from the scene.

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine::gl {

// The curved-world bend. In view space (camera at the origin looking down -z), a vertex d units
// ahead moves by
//     x += bendX * kBendScale * max(d - biasX, 0)^2
//     y += bendY * kBendScale * max(d - biasY, 0)^2
// so a negative bend X carries the far world to the left of the screen, a positive one to the
// right; a negative bend Y drops it (a crest ahead), a positive one lifts it. A bias is the
// distance ahead, in world units, where its axis starts to bend. All zero: no bend.
struct CurveParams final {
    static constexpr float kBendScale = 0.001f;  // per world unit
    float bendX = 0.0f;
    float bendY = 0.0f;
    float biasX = 0.0f;
    float biasY = 0.0f;
};

// Linear fog on the distance ahead of the camera: none before `start`, all fog colour from `end`.
struct FogParams final {
    bool enabled = false;
    float start = 0.0f;
    float end = 300.0f;
    glm::vec3 colour{0.75f, 0.85f, 0.95f};
};

struct DirectionalLight final {
    glm::vec3 direction{-0.3f, -1.0f, -0.5f};  // the way the light travels, world space
    glm::vec3 colour{0.8f};
    glm::vec3 ambient{0.35f};
};

struct MeshPassFrame final {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    DirectionalLight light;
    FogParams fog;
    CurveParams curve;
    // Which way front faces turn on the screen. The render description's meshes are made in a
    // left-handed world where a front face turns clockwise as seen from the front; the camera's
    // view flips z but not the screen, so they stay clockwise there.
    bool clockwiseFront = false;
};

}  // namespace engine::gl
