#pragma once
// What one frame draws, gathered from the world in one place so that every back end (and a test)
// agrees on it: each active, enabled camera in depth order with the visible renderers and the
// playing or paused particle systems and the blob shadows whose layer its culling mask takes, in
// scene order, followed by the canvases bound to it; then the canvases drawn after every camera;
// and the scene-wide fog, lightmaps and curved-world bend. Pointers are valid until the world
// changes.
//
// A renderer below a canvas is not part of any camera's scene: it belongs to its canvas's list, at
// its place among the graphics (in tree order), drawn when the canvas's camera takes its layer (a
// canvas bound to no camera draws all of its models).

#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/CurvedWorldBend.h"
#include "engine/render/FogSettings.h"
#include "engine/render/LightmapData.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UiSystem.h"

#include <glm/mat4x4.hpp>

#include <cstddef>
#include <optional>
#include <vector>

namespace engine {

class Canvas;

// A 3D model inside a UI tree, drawn at its place in the tree's order.
struct UiModel final {
    MeshRenderer* renderer = nullptr;
    // Its world matrix, from where its rectangle is on the canvas (Canvas::PlacementOf).
    glm::mat4 model{1.0f};
    // The masks above it, in screen pixels; none when no mask clips it.
    std::optional<Rect> clip;
    // How many of the canvas's graphics are drawn before it.
    std::size_t graphicsBefore = 0;
};

// One root canvas as drawn: its graphics in order (UiSystem::DrawList) and its models among them.
struct CanvasDrawList final {
    const Canvas* canvas = nullptr;
    // The camera it is drawn after and its models through; null when drawn after every camera.
    const Camera* camera = nullptr;
    std::vector<UiSystem::DrawItem> graphics;
    std::vector<UiModel> models;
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
