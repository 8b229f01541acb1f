// The canvases: graphics through the UI pass, and the 3D models of a canvas's tree at their places
// among them.
//
// A run of models (renderers with no graphic between them in the tree) is drawn over everything
// before it: the depth buffer is cleared where the run can show, so the camera's scene and earlier
// models never hide it, while its own faces still hide one another. Each model is scissored to
// the masks above it, as a graphic is. The models of a canvas bound to a camera are seen through
// that camera over the whole drawable (where the canvas lies), with the scene's sun and ambient
// light but no fog and no curved-world bend: they are part of the page, not of the road. A canvas
// bound to no camera shows its models head-on, one canvas plane of screen pixels.
#include "engine/render/gl/GlSceneRenderer.h"

#include "engine/core/World.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/gl/Viewport.h"

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace engine::gl {

namespace {

// The depth an unbound canvas's models may take in front of and behind its plane, in pixels.
constexpr float kScreenModelDepth = 1000.0f;

void Scissor(const Rect& area) {
    const int x = static_cast<int>(std::floor(area.min.x)), y = static_cast<int>(std::floor(area.min.y));
    const int right = static_cast<int>(std::ceil(area.max().x)), top = static_cast<int>(std::ceil(area.max().y));
    glScissor(x, y, std::max(right - x, 0), std::max(top - y, 0));
}

bool IsEmpty(const Rect& r) { return r.size.x <= 0.0f || r.size.y <= 0.0f; }

Rect Union(const Rect& a, const Rect& b) { return Rect::FromMinMax(glm::min(a.min, b.min), glm::max(a.max(), b.max())); }

// Where a box may show on a screen of `screen` pixels; the whole screen when part of it is behind
// the eye.
Rect ScreenBounds(const glm::mat4& clipFromModel, const glm::vec3& low, const glm::vec3& high, glm::vec2 screen) {
    const Rect whole{{0.0f, 0.0f}, screen};
    glm::vec2 lo(screen), hi(0.0f);
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 p((corner & 1) ? high.x : low.x, (corner & 2) ? high.y : low.y, (corner & 4) ? high.z : low.z);
        const glm::vec4 clip = clipFromModel * glm::vec4(p, 1.0f);
        if (clip.w <= 0.0f) return whole;
        const glm::vec2 pixel = (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * screen;
        lo = glm::min(lo, pixel);
        hi = glm::max(hi, pixel);
    }
    return Rect::FromMinMax(lo, hi).Intersect(whole);
}

}  // namespace

void GlSceneRenderer::DrawCanvases(World& world, const std::vector<CanvasDrawList>& canvases, const FrameDescription& frame) {
    for (const CanvasDrawList& canvas : canvases) DrawCanvas(world, canvas, frame);
}

void GlSceneRenderer::DrawCanvas(World& world, const CanvasDrawList& canvas, const FrameDescription& frame) {
    const Viewport screen{0, 0, world.screen().width, world.screen().height};
    const std::span<const UiSystem::DrawItem> graphics(canvas.graphics);
    const std::span<const UiModel> models(canvas.models);
    const auto drawGraphics = [&](std::span<const UiSystem::DrawItem> items) {
        if (items.empty()) return;
        quadPass->Begin(screen);
        uiPass->Draw(items);
        quadPass->End();
    };
    std::size_t drawn = 0;
    for (std::size_t first = 0; first < models.size();) {
        std::size_t end = first + 1;
        while (end < models.size() && models[end].graphicsBefore == models[first].graphicsBefore) ++end;
        const std::size_t before = std::min(models[first].graphicsBefore, graphics.size());
        drawGraphics(graphics.subspan(drawn, before - drawn));
        drawn = before;
        DrawUiModels(world, canvas, models.subspan(first, end - first), frame);
        first = end;
    }
    drawGraphics(graphics.subspan(drawn));
}

MeshPassFrame GlSceneRenderer::UiModelFrame(World& world, const Camera* camera) const {
    MeshPassFrame pass;
    pass.light.direction = {-0.3f, -1.0f, 0.5f};
    pass.clockwiseFront = true;
    if (const RenderSettings* settings = RenderSettings::Find(world)) pass.light.ambient = glm::vec3(settings->ambientLight);
    const glm::vec2 screen(static_cast<float>(world.screen().width), static_cast<float>(world.screen().height));
    if (camera) {
        pass.view = camera->worldToCameraMatrix();
        pass.projection = camera->ProjectionMatrixFor(screen.y > 0.0f ? screen.x / screen.y : 1.0f);
    } else {
        // Looking along +z at the screen's plane (world z 0), x right and y up in pixels.
        pass.view = glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) *
                    glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, 0.0f, kScreenModelDepth));
        pass.projection = glm::ortho(0.0f, screen.x, 0.0f, screen.y, 0.0f, 2.0f * kScreenModelDepth);
    }
    return pass;
}

void GlSceneRenderer::DrawUiModels(World& world, const CanvasDrawList& canvas, std::span<const UiModel> run,
                                   const FrameDescription& frame) {
    const MeshPassFrame pass = UiModelFrame(world, canvas.camera);
    const glm::vec2 screen(static_cast<float>(world.screen().width), static_cast<float>(world.screen().height));
    struct ClippedMesh {
        PlacedMesh placed;
        std::optional<Rect> clip;
    };
    std::vector<ClippedMesh> meshesToDraw;
    std::optional<Rect> area;
    for (const UiModel& model : run) {
        ClippedMesh m{Place(*model.renderer, frame), model.clip};
        if (!m.placed.mesh) continue;
        m.placed.model = model.model;
        Rect bounds = ScreenBounds(pass.projection * pass.view * m.placed.model, m.placed.mesh->boundsMin(),
                                   m.placed.mesh->boundsMax(), screen);
        if (m.clip) bounds = bounds.Intersect(*m.clip);
        if (IsEmpty(bounds)) continue;
        area = area ? Union(*area, bounds) : bounds;
        meshesToDraw.push_back(std::move(m));
    }
    if (!area) return;
    const Viewport whole{0, 0, world.screen().width, world.screen().height};
    whole.Apply();
    Scissor(*area);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    meshPass->SetMerging(grouping);
    // One pass per stretch of models under the same masks: the scissor holds for a whole pass.
    for (std::size_t first = 0; first < meshesToDraw.size();) {
        std::size_t end = first + 1;
        while (end < meshesToDraw.size() && meshesToDraw[end].clip == meshesToDraw[first].clip) ++end;
        Scissor(meshesToDraw[first].clip ? meshesToDraw[first].clip->Intersect(Rect{{0.0f, 0.0f}, screen}) : Rect{{0.0f, 0.0f}, screen});
        meshPass->Begin(pass);
        for (std::size_t i = first; i < end; ++i) {
            const PlacedMesh& p = meshesToDraw[i].placed;
            meshPass->Draw(*p.mesh, p.model, p.surface);
        }
        meshPass->End();
        uiModelDrawCalls += meshPass->lastDrawCalls();
        first = end;
    }
    whole.Apply();
}

}  // namespace engine::gl
