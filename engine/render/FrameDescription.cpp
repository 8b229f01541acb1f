/*
 * Builds the frame's draw lists in two stages. Describe filters the renderers, particle systems
 * and shadows once, then deals them out to each camera by layer. DescribeCanvases has to run after
 * that, because it searches the finished views for the one each canvas belongs to. All canvases
 * consume a single UI draw list through one shared cursor, so the canvases and their trees must be
 * walked in that list's order.
 */
#include "engine/render/FrameDescription.h"

#include "engine/render/CurvedWorldController.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

#include <algorithm>

namespace engine {

namespace {

// A renderer in a UI tree is placed by its rectangles, not by the world around it.
bool BelowACanvas(const MeshRenderer& renderer) { return renderer.gameObject().GetComponentInParent<Canvas>() != nullptr; }

// One canvas's share of the UI draw list (which runs canvas after canvas, each in tree order, from
// `next` on), with the models of its tree at their places among its graphics.
CanvasDrawList DescribeCanvas(const Canvas& canvas, const std::vector<UiSystem::DrawItem>& items, std::size_t& next) {
    CanvasDrawList list;
    list.canvas = &canvas;
    // The cast also gives null when the drawing camera is not a Camera; the canvas then counts as
    // unbound, with no layer filter on its models.
    list.camera = dynamic_cast<const Camera*>(canvas.drawingCamera());
    for (Component* component : canvas.GetComponentsInChildren<Component>()) {
        // Tree and draw list run in the same order, so comparing with the one item at `next` is
        // enough. The cursor moves only on a match: were the orders to differ, it would stall and
        // the remaining graphics would be left out, those of later canvases too.
        if (next < items.size() && component == static_cast<const Component*>(items[next].graphic)) {
            list.graphics.push_back(items[next++]);
            continue;
        }
        auto* renderer = dynamic_cast<MeshRenderer*>(component);
        if (!renderer || !renderer->visible()) continue;
        if (list.camera && !list.camera->DrawsLayer(renderer->gameObject().layer())) continue;
        // The number of graphics listed so far fixes the model's place: with 2 already in the
        // list, it is drawn after the second and before the third.
        list.models.push_back({renderer, canvas.PlacementOf(renderer->transform()), RectMask::ClipAbove(renderer->transform()),
                               list.graphics.size()});
    }
    return list;
}

void DescribeCanvases(const World& world, FrameDescription& frame) {
    const UiSystem* ui = world.GetService<UiSystem>();
    if (!ui) return;
    const std::vector<UiSystem::DrawItem> items = ui->DrawList();
    // Declared outside the loop so that each canvas resumes where the one before it stopped.
    std::size_t next = 0;
    for (const Canvas* canvas : ui->Canvases()) {
        CanvasDrawList list = DescribeCanvas(*canvas, items, next);
        if (list.graphics.empty() && list.models.empty()) continue;
        // A canvas whose camera has no view this frame goes to `lastCanvases`, as an unbound one
        // does.
        const auto view = std::find_if(frame.views.begin(), frame.views.end(),
                                       [&](const CameraDrawList& v) { return list.camera && v.camera == list.camera; });
        (view != frame.views.end() ? view->canvases : frame.lastCanvases).push_back(std::move(list));
    }
}

}  // namespace

FrameDescription FrameDescription::Describe(const World& world) {
    FrameDescription frame;
    if (const RenderSettings* settings = RenderSettings::Find(world)) {
        frame.fog = settings->fog;
        frame.lightmaps = settings->lightmaps;
    }
    frame.bend = CurvedWorldController::Globals(world);

    // Active objects only: an inactive object's renderers and systems are not drawn by anyone.
    std::vector<MeshRenderer*> renderers = world.FindObjectsOfType<MeshRenderer>();
    // Models below a canvas are taken out here, or they would be drawn twice: in a camera's scene
    // and again in their canvas's list.
    std::erase_if(renderers, [](const MeshRenderer* r) { return !r->visible() || BelowACanvas(*r); });
    std::vector<ParticleSystem*> systems = world.FindObjectsOfType<ParticleSystem>();
    std::erase_if(systems, [](const ParticleSystem* p) { return !p->enabled() || p->isStopped(); });
    std::vector<BlobShadow*> shadows = world.FindObjectsOfType<BlobShadow>();
    std::erase_if(shadows, [](const BlobShadow* s) { return !s->enabled(); });

    for (Camera* camera : Camera::AllInDrawOrder(world)) {
        CameraDrawList view{camera, {}, {}, {}, {}};
        for (MeshRenderer* r : renderers) {
            if (camera->DrawsLayer(r->gameObject().layer())) view.renderers.push_back(r);
        }
        for (ParticleSystem* p : systems) {
            if (camera->DrawsLayer(p->gameObject().layer())) view.particles.push_back(p);
        }
        for (BlobShadow* s : shadows) {
            if (camera->DrawsLayer(s->gameObject().layer())) view.shadows.push_back(s);
        }
        frame.views.push_back(std::move(view));
    }
    DescribeCanvases(world, frame);
    return frame;
}

}  // namespace engine
