#pragma once
// Tells the mesh pass which meshes cannot show in a camera's view, so that they are never drawn.
// A mesh is left out only when leaving it out cannot change a pixel:
//   - its box, bent as the vertex shader bends the world, lies wholly outside one plane of the
//     view volume (behind the near plane, beyond the far plane, off a side), where GL would clip
//     every triangle of it anyway;
//   - or it lies wholly past the fog's end while the view was cleared to the fog colour: there it
//     would be painted in exactly that colour over exactly that colour, and whatever it would hide
//     lies farther still, so it too is fog colour.
// The box is the mesh's own bounding box through its model matrix: larger than the mesh when
// rotated, never smaller, so the test only ever errs towards drawing.

#include "engine/render/gl/MeshPassFrame.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>

namespace engine::gl {

class ViewCuller final {
public:
    // `clearedToFogColour`: the view's colour was cleared to the fog colour (and fog is on), so
    // what is wholly fogged is invisible.
    ViewCuller(const MeshPassFrame& frame, bool clearedToFogColour);

    // False only when a mesh with these local bounds, placed by `model`, cannot show.
    bool MayShow(const glm::mat4& model, const glm::vec3& boundsMin, const glm::vec3& boundsMax) const;

private:
    // The bend's sideways (x) or vertical (y) shift of a point `ahead` units in front of the camera.
    static float Shift(float bend, float bias, float ahead);

    glm::mat4 view{1.0f};
    CurveParams curve;
    // Planes of the view volume in view space, inside where dot(xyz, p) + w >= 0.
    std::array<glm::vec4, 6> planes{};
    bool cullFogged = false;
    float fogEnd = 0.0f;
};

}  // namespace engine::gl
