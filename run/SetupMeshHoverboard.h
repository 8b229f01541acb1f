#pragma once
// The mesh and material a board model takes for one board code.

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <string>
#include <utility>

namespace qv {

struct SetupMeshHoverboard final {
    SetupMeshHoverboard() = default;
    SetupMeshHoverboard(std::string idInput, std::shared_ptr<const engine::Mesh> meshInput,
                        std::shared_ptr<engine::Material> materialInput)
        : id(std::move(idInput)), mesh(std::move(meshInput)), material(std::move(materialInput)) {}

    std::string id;
    std::shared_ptr<const engine::Mesh> mesh;
    std::shared_ptr<engine::Material> material;
};

}  // namespace qv
