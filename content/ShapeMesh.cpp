#include "content/ShapeMesh.h"

namespace qv {

std::shared_ptr<const engine::Mesh> ShapeMesh::Of(const std::string_view shape) {
    if (shape == "sphere") return engine::Mesh::Sphere();
    if (shape == "cylinder") return engine::Mesh::Cylinder(0.5f, 1.0f);
    if (shape == "disc") return engine::Mesh::Cylinder(0.5f, 0.1f);
    return engine::Mesh::Box();
}

}  // namespace qv
