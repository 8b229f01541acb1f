/*
 * Assigns a one-entry list over the world's lightmaps, so any entries set before are dropped.
 */
#include "run/LightmapScene.h"

#include "engine/render/RenderSettings.h"

namespace qv {

void LightmapScene::Awake() {
    engine::RenderSettings::Of(world()).lightmaps = {{_lightmapColor, _lightmapDir, _shadowMask}};
    if (cube) world().Instantiate(*cube);
}

}  // namespace qv
