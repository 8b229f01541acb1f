#include "engine/render/LightmapBinding.h"

#include "engine/render/MeshRenderer.h"

namespace engine {

bool LightmapBinding::Apply(int indexOffset) const {
    MeshRenderer* target = renderer.Get();
    if (!target) return false;
    // A renderer without a lightmap stays without one, whatever the offset.
    target->lightmapIndex = lightmapIndex < 0 ? -1 : indexOffset + lightmapIndex;
    target->lightmapScaleOffset = scaleOffset;
    return true;
}

}  // namespace engine
