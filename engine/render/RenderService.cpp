/*
 * Keeps `current` non-null from construction on, which lets OnDraw and renderer() dereference it
 * unchecked.
 */
#include "engine/render/RenderService.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/NullSceneRenderer.h"

#include <utility>

namespace engine {

RenderService::RenderService(World& world) : world(world), current(std::make_unique<NullSceneRenderer>()) {}

RenderService& RenderService::Of(World& world) { return world.AddService<RenderService>(); }

void RenderService::SetRenderer(std::unique_ptr<SceneRenderer> renderer) {
    if (!renderer) {
        log::Warn("a null scene renderer was given to the render service; the current one stays");
        return;
    }
    // This destroys the previous renderer, so a reference taken from renderer() earlier must not
    // be used afterwards.
    current = std::move(renderer);
}

void RenderService::OnDraw() { current->Draw(world); }

}  // namespace engine
