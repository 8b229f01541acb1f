#include "engine/render/FrameDescription.h"

#include "engine/render/CurvedWorldController.h"
#include "engine/render/RenderSettings.h"

namespace engine {

FrameDescription FrameDescription::Describe(const World& world) {
    FrameDescription frame;
    if (const RenderSettings* settings = RenderSettings::Find(world)) {
        frame.fog = settings->fog;
        frame.lightmaps = settings->lightmaps;
    }
    frame.bend = CurvedWorldController::Globals(world);

    // Active objects only: an inactive object's renderers and systems are not drawn by anyone.
    std::vector<MeshRenderer*> renderers = world.FindObjectsOfType<MeshRenderer>();
    std::erase_if(renderers, [](const MeshRenderer* r) { return !r->visible(); });
    std::vector<ParticleSystem*> systems = world.FindObjectsOfType<ParticleSystem>();
    std::erase_if(systems, [](const ParticleSystem* p) { return !p->enabled() || p->isStopped(); });
    std::vector<BlobShadow*> shadows = world.FindObjectsOfType<BlobShadow>();
    std::erase_if(shadows, [](const BlobShadow* s) { return !s->enabled(); });

    for (Camera* camera : Camera::AllInDrawOrder(world)) {
        CameraDrawList view{camera, {}, {}, {}};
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
    return frame;
}

}  // namespace engine
