#pragma once
// The world's drawing service: owns the scene renderer and hands it the world in every frame's
// draw phase (also at time scale 0; never while frozen). Headless the renderer is a
// NullSceneRenderer; the window front end installs its back end with SetRenderer.

#include "engine/core/WorldService.h"
#include "engine/render/SceneRenderer.h"

#include <memory>

namespace engine {

class World;

class RenderService final : public WorldService {
public:
    explicit RenderService(World& world);

    static RenderService& Of(World& world);

    SceneRenderer& renderer() { return *current; }
    // A null renderer is refused (logged).
    void SetRenderer(std::unique_ptr<SceneRenderer> renderer);

    void OnDraw() override;

private:
    World& world;
    std::unique_ptr<SceneRenderer> current;
};

}  // namespace engine
