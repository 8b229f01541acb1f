#pragma once
// Render layers of a whole model at once: the menu pages show 3D models to their own camera by
// moving them to that camera's layer and back.

#include "engine/core/World.h"

#include <string_view>

namespace qv {

class SetLayer final {
public:
    SetLayer() = delete;

    // `parent` on the layer `layerName` (a name the layer table does not know yet is added), and
    // with `includeChildren` every object below it, inactive ones too.
    static void Apply(engine::GameObject& parent, std::string_view layerName, bool includeChildren);
};

}  // namespace qv
