#pragma once
// One renderer's lightmap binding (renderer, entry index, scale-offset), as the render
// description keeps it; the lightmap components hold lists of them.

#include "engine/render/LightmapBinding.h"

namespace qv {

using CustomLightmapData = engine::LightmapBinding;

}  // namespace qv
