/*
 * Each switch assigns a new one-entry lightmap list to the world's render settings, and does
 * nothing while the component is inactive or disabled.
 */
#include "run/ChangeLightmap.h"

#include "engine/render/RenderSettings.h"

namespace qv {

void ChangeLightmap::UseYellow() {
    if (!isActiveAndEnabled()) return;
    engine::RenderSettings::Of(world()).lightmaps = {{yellowLightMap, yellowDir, yellowShadowMask}};
}

void ChangeLightmap::UseBlue() {
    if (!isActiveAndEnabled()) return;
    engine::RenderSettings::Of(world()).lightmaps = {{blueLightMap, blueDir, blueShadowMask}};
}

}  // namespace qv
