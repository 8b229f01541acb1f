#pragma once
// The built segment instances of one track scene: entry j was built for code position j.

#include "engine/core/World.h"

#include <utility>
#include <vector>

namespace qv {

class ListUseTerrain final {
public:
    ListUseTerrain() = default;
    explicit ListUseTerrain(std::vector<engine::Ref<engine::GameObject>> instances)
        : listTerrain(std::move(instances)) {}

    void DeclareRefs(engine::RefVisitor& v) { v(listTerrain); }

    std::vector<engine::Ref<engine::GameObject>> listTerrain;
};

}  // namespace qv
