/*
 * Maps a shape name to an engine mesh, with the unit mesh being the sized one at extent 1.
 */
#include "content/ShapeMesh.h"

#include "engine/core/Log.h"

#include <string>

namespace qv {

std::shared_ptr<const engine::Mesh> ShapeMesh::Of(const std::string_view shape) { return Sized(shape, glm::vec3(1.0f)); }

std::shared_ptr<const engine::Mesh> ShapeMesh::Sized(const std::string_view shape, const glm::vec3& size) {
    if (shape == "sphere") return engine::Mesh::Sphere(size.x * 0.5f);
    if (shape == "cylinder") return engine::Mesh::Cylinder(size.x * 0.5f, size.y);
    // Only x and y count for round shapes; z is ignored. A disc of size 2, 2, 2 has radius 1 and
    // height 0.2.
    if (shape == "disc") return engine::Mesh::Cylinder(size.x * 0.5f, size.y * 0.1f);
    if (shape != "box") engine::log::WarnOnce("model shape \"" + std::string(shape) + "\" is unknown; a box is used");
    return engine::Mesh::Box(size);
}

}  // namespace qv
