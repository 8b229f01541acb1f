// The canvases: each one's graphics through the UI pass, over the whole drawable.
#include "engine/render/gl/GlSceneRenderer.h"

#include "engine/core/World.h"
#include "engine/render/gl/Viewport.h"

namespace engine::gl {

void GlSceneRenderer::DrawCanvases(World& world, const std::vector<CanvasDrawList>& canvases, const FrameDescription& frame) {
    for (const CanvasDrawList& canvas : canvases) DrawCanvas(world, canvas, frame);
}

void GlSceneRenderer::DrawCanvas(World& world, const CanvasDrawList& canvas, const FrameDescription&) {
    if (canvas.graphics.empty()) return;
    quadPass->Begin({0, 0, world.screen().width, world.screen().height});
    uiPass->Draw(canvas.graphics);
    quadPass->End();
}

}  // namespace engine::gl
