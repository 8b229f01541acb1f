#pragma once
// What one frame draws, gathered from the world in one place so that every back end (and a test)
// agrees on it: each active, enabled camera in depth order with the visible renderers and the
// playing or paused particle systems and the blob shadows whose layer its culling mask takes, in
// scene order; and the
// scene-wide fog, lightmaps and curved-world bend. Pointers are valid until the world changes.

#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/CurvedWorldBend.h"
#include "engine/render/FogSettings.h"
#include "engine/render/LightmapData.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

#include <vector>

namespace engine {

struct CameraDrawList final {
    Camera* camera = nullptr;
    std::vector<MeshRenderer*> renderers;
    std::vector<ParticleSystem*> particles;
    std::vector<BlobShadow*> shadows;
};

struct FrameDescription final {
    std::vector<CameraDrawList> views;
    FogSettings fog;
    std::vector<LightmapData> lightmaps;
    CurvedWorldBend bend;

    static FrameDescription Describe(const World& world);
};

}  // namespace engine
