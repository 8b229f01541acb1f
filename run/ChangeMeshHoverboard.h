#pragma once
// On a child of a board model: each time it is enabled, the parent takes the mesh and material of
// the entry for the board in use (Modules::codeSkisUse); without one it keeps its own.

#include "run/SetupMeshHoverboard.h"

#include "engine/core/World.h"

#include <vector>

namespace qv {

class ChangeMeshHoverboard final : public engine::ComponentOf<ChangeMeshHoverboard> {
public:
    std::vector<SetupMeshHoverboard> listHoverboard;

protected:
    void OnEnable() override;
};

}  // namespace qv
