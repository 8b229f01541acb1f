#pragma once
// Lightmaps that travel with an object template: when a copy is created its textures are
// appended to the scene's lightmap set and its renderers point at the appended entries.

#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"

#include <glm/vec4.hpp>

#include <string>
#include <vector>

namespace qv {

class PrefabLightmapDataGoogle final : public engine::ComponentOf<PrefabLightmapDataGoogle> {
public:
    struct RendererInfo {
        engine::Ref<engine::MeshRenderer> renderer;
        int lightmapIndex = 0;  // within m_Lightmaps
        glm::vec4 lightmapOffsetScale{1.0f, 1.0f, 0.0f, 0.0f};

        void DeclareRefs(engine::RefVisitor& v) { v(renderer); }
    };

    std::vector<RendererInfo> m_RendererInfo;
    std::vector<std::string> m_Lightmaps;  // colour texture asset names

    void DeclareRefs(engine::RefVisitor& v) override { v(m_RendererInfo); }

    // Gives each renderer the entry lightmapOffsetIndex + its lightmapIndex and its scale-offset.
    static void ApplyRendererInfo(const std::vector<RendererInfo>& infos, int lightmapOffsetIndex);

    void Awake() override;
};

}  // namespace qv
