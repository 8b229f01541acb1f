#pragma once
// The unit meshes that the data files name by shape: "sphere", "cylinder", "disc", and a box for
// anything else.

#include "engine/render/Mesh.h"

#include <memory>
#include <string_view>

namespace qv {

class ShapeMesh final {
public:
    static std::shared_ptr<const engine::Mesh> Of(std::string_view shape);
};

}  // namespace qv
