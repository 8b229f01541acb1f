/*
 * Appends the template's textures to the scene's set, then shifts each renderer's local index by
 * the position of the first one added.
 */
#include "run/PrefabLightmapDataGoogle.h"

#include "engine/render/RenderSettings.h"

namespace qv {

void PrefabLightmapDataGoogle::ApplyRendererInfo(const std::vector<RendererInfo>& infos, int lightmapOffsetIndex) {
    for (const RendererInfo& info : infos) {
        if (!info.renderer) continue;
        // If the appended entries begin at 3, local index 1 becomes 3 + 1 = 4.
        info.renderer->lightmapIndex = lightmapOffsetIndex + info.lightmapIndex;
        info.renderer->lightmapScaleOffset = info.lightmapOffsetScale;
    }
}

void PrefabLightmapDataGoogle::Awake() {
    // With no renderers to bind, the scene's set is not extended.
    if (m_RendererInfo.empty()) return;
    std::vector<engine::LightmapData> added;
    added.reserve(m_Lightmaps.size());
    for (const std::string& color : m_Lightmaps) added.push_back({color, "", ""});
    const int firstAdded = engine::RenderSettings::Of(world()).AppendLightmaps(added);
    ApplyRendererInfo(m_RendererInfo, firstAdded);
}

}  // namespace qv
