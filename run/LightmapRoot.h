#pragma once
// Lightmap bindings captured for the renderers under a scene part that is created at run time:
// when the part is created each renderer gets its entry index and scale-offset back.

#include "run/CustomLightmapData.h"

#include "engine/core/World.h"

#include <vector>

namespace qv {

class LightmapRoot final : public engine::ComponentOf<LightmapRoot> {
public:
    std::vector<CustomLightmapData> _datas;

    void DeclareRefs(engine::RefVisitor& v) override { v(_datas); }

    // Gives every listed renderer its binding, in order.
    void SetAllLightmapData() const;

    void Awake() override { SetAllLightmapData(); }
};

}  // namespace qv
