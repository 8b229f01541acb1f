#pragma once
// The scene-wide drawing state the back end reads with each frame: the lightmap set, distance fog,
// the sky material, ambient light, and global shader values (named floats every shader can read,
// such as the curved-world bend). A world service so that it lives with the world; content sets it
// when it builds a scene (a scene load does not reset it).
//
//     engine::RenderSettings& render = engine::RenderSettings::Of(world);   // added on first use
//     render.fog.startDistance = 70.0f;

#include "engine/core/WorldService.h"
#include "engine/render/FogSettings.h"
#include "engine/render/LightmapData.h"
#include "engine/render/Material.h"

#include <glm/vec4.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

class RenderSettings final : public WorldService {
public:
    static RenderSettings& Of(World& world);
    // The world's settings, or null when none were made (nothing set: no fog, no globals).
    static const RenderSettings* Find(const World& world);

    // Renderers refer to entries by index (MeshRenderer::lightmapIndex).
    std::vector<LightmapData> lightmaps;
    FogSettings fog;
    std::shared_ptr<Material> skybox;
    glm::vec4 ambientLight{0.2f, 0.2f, 0.2f, 1.0f};

    // Appends `more` to the lightmap set and returns the index of the first one appended (the old
    // size), which the renderers of the newcomers add to their own indices.
    int AppendLightmaps(const std::vector<LightmapData>& more);

    void SetGlobalFloat(std::string_view name, float value);
    // 0 for a name never set.
    float GlobalFloat(std::string_view name) const;
    const std::map<std::string, float, std::less<>>& globalFloats() const { return globals; }

private:
    std::map<std::string, float, std::less<>> globals;
};

}  // namespace engine
