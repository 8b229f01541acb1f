/*
 * Creates or finds the world's drawing settings and maintains their lightmap list and named shader
 * values.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/World.h"

namespace engine {

RenderSettings& RenderSettings::Of(World& world) { return world.AddService<RenderSettings>(); }

const RenderSettings* RenderSettings::Find(const World& world) { return world.GetService<RenderSettings>(); }

int RenderSettings::AppendLightmaps(const std::vector<LightmapData>& more) {
    // Taken before the insert: with 3 maps present and 2 added, this returns 3, and a newcomer's
    // index 1 becomes 4.
    const int first = static_cast<int>(lightmaps.size());
    lightmaps.insert(lightmaps.end(), more.begin(), more.end());
    return first;
}

void RenderSettings::SetGlobalFloat(std::string_view name, float value) {
    const auto it = globals.find(name);
    if (it != globals.end()) {
        it->second = value;
    } else {
        // The map looks names up as views, so a string is built just for a new name.
        globals.emplace(std::string(name), value);
    }
}

float RenderSettings::GlobalFloat(std::string_view name) const {
    const auto it = globals.find(name);
    return it == globals.end() ? 0.0f : it->second;
}

}  // namespace engine
