#pragma once
// The meshes that the data files name by shape: "box", "sphere", "cylinder" and "disc" (a
// cylinder a tenth as tall as it is wide). Any other name is a box, with one warning per name.
//
// Of gives the unit mesh, for objects whose transform scale sets their size; Sized gives the mesh
// with the size baked in ([x, y, z] extent: a sphere's diameter is x, a cylinder's x across and
// y tall), for model parts whose transforms stay unscaled.

#include "engine/render/Mesh.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string_view>

namespace qv {

class ShapeMesh final {
public:
    static std::shared_ptr<const engine::Mesh> Of(std::string_view shape);
    static std::shared_ptr<const engine::Mesh> Sized(std::string_view shape, const glm::vec3& size);
};

}  // namespace qv
