#pragma once
// Draws a mesh with a material on its object, as a description the back end reads each frame: it
// holds no GPU object, only the opaque handle a back end may give it (0 until one does; a copy
// starts at 0 again).
//
// Materials: `sharedMaterial` may be used by many renderers. `material()` gives this renderer its
// own copy the first time it is called (and that copy from then on, also as sharedMaterial), so a
// change made through it reaches no other renderer. A copy of the renderer (Instantiate) copies
// such an own material again, so template and copy never share one.
//
// Lightmaps: `lightmapIndex` picks an entry of the scene's lightmap set (RenderSettings), -1 for
// none; `lightmapScaleOffset` (scale x, scale y, offset x, offset y) is this renderer's part of it.

#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>

namespace engine {

class MeshRenderer final : public ComponentOf<MeshRenderer> {
public:
    static constexpr int kNoLightmap = -1;

    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer& other);
    MeshRenderer& operator=(const MeshRenderer&) = delete;

    std::shared_ptr<const Mesh> mesh;
    int lightmapIndex = kNoLightmap;
    glm::vec4 lightmapScaleOffset{1.0f, 1.0f, 0.0f, 0.0f};

    const std::shared_ptr<Material>& sharedMaterial() const { return shared; }
    // Uses `material` as it is, shared; this renderer's own copy, if it had one, is dropped.
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own material, copied from the shared one (or a default) on first use.
    Material& material();
    bool hasOwnMaterial() const { return ownsMaterial; }

    // Active, enabled and with a mesh: the back end draws it for cameras that see its layer.
    bool visible() const { return isActiveAndEnabled() && mesh != nullptr; }

    // The back end's handle for what it keeps of this renderer; 0: none.
    std::uint64_t backendHandle() const { return handle; }
    void SetBackendHandle(std::uint64_t value) { handle = value; }

private:
    std::shared_ptr<Material> shared;
    bool ownsMaterial = false;
    std::uint64_t handle = 0;
};

}  // namespace engine
