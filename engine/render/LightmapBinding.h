#pragma once
// One renderer's place in a lightmap set, kept beside a template so that its copies can be bound
// at run time: the renderer, its entry index and its scale-offset. The renderer is a declared Ref,
// so a record held by a component of the template points at the copy's own renderer after
// Instantiate.
//
//     struct Baked final : engine::ComponentOf<Baked> {
//         std::vector<engine::LightmapBinding> bindings;
//         void DeclareRefs(engine::RefVisitor& v) override { v(bindings); }
//     };

#include "engine/core/Ref.h"
#include "engine/core/RefVisitor.h"

#include <glm/vec4.hpp>

namespace engine {

class MeshRenderer;

struct LightmapBinding final {
    Ref<MeshRenderer> renderer;
    int lightmapIndex = -1;
    glm::vec4 scaleOffset{1.0f, 1.0f, 0.0f, 0.0f};

    // Gives the renderer entry `indexOffset + lightmapIndex` (-1, none, stays -1) and the
    // scale-offset. False (and no change) when the renderer is gone.
    bool Apply(int indexOffset = 0) const;

    void DeclareRefs(RefVisitor& v) { v(renderer); }
};

}  // namespace engine
