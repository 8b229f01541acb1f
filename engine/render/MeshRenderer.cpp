/*
 * `ownsMaterial` records whether the material is this renderer's alone: material() sets it after
 * cloning, SetSharedMaterial clears it, and the copy constructor reads it to choose between
 * cloning and sharing.
 */
#include "engine/render/MeshRenderer.h"

#include <utility>

namespace engine {

MeshRenderer::MeshRenderer(const MeshRenderer& other)
    : ComponentOf(other),
      mesh(other.mesh),
      lightmapIndex(other.lightmapIndex),
      lightmapScaleOffset(other.lightmapScaleOffset),
      shared(other.ownsMaterial && other.shared ? std::make_shared<Material>(*other.shared) : other.shared),
      ownsMaterial(other.ownsMaterial) {}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    shared = std::move(material);
    ownsMaterial = false;
}

Material& MeshRenderer::material() {
    if (!ownsMaterial) {
        shared = shared ? std::make_shared<Material>(*shared) : std::make_shared<Material>();
        // Renamed only after the clone, so the shared material keeps its name.
        shared->name += " (Instance)";
        ownsMaterial = true;
    }
    return *shared;
}

}  // namespace engine
