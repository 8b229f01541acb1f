#pragma once
// What one frame draws, gathered from the world in one place so that every back end (and a test)
// agrees on it: each active, enabled camera in depth order with the visible renderers and the
// playing or paused particle systems and the blob shadows whose layer its culling mask takes, in
// scene order, followed by the canvases bound to it; then the canvases drawn after every camera;
// and the scene-wide fog, lightmaps and curved-world bend. Pointers are valid until the world
// changes.

#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/CurvedWorldBend.h"
#include "engine/render/FogSettings.h"
#include "engine/render/LightmapData.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UiSystem.h"

#include <vector>

namespace engine {

class Canvas;

// One root canvas as drawn: its graphics in order (UiSystem::DrawList).
struct CanvasDrawList final {
    const Canvas* canvas = nullptr;
    // The camera it is drawn after; null when drawn after every camera.
    Camera* camera = nullptr;
    std::vector<UiSystem::DrawItem> graphics;
};

struct CameraDrawList final {
    Camera* camera = nullptr;
    std::vector<MeshRenderer*> renderers;
    std::vector<ParticleSystem*> particles;
    std::vector<BlobShadow*> shadows;
    std::vector<CanvasDrawList> canvases;
};

struct FrameDescription final {
    std::vector<CameraDrawList> views;
    // Drawn after every camera: bound to none, or to one that draws nothing now.
    std::vector<CanvasDrawList> lastCanvases;
    FogSettings fog;
    std::vector<LightmapData> lightmaps;
    CurvedWorldBend bend;

    static FrameDescription Describe(const World& world);
};

}  // namespace engine
