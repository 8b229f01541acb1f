#include "engine/core/World.h"

#include "engine/core/Log.h"

#include <cmath>

namespace engine {

World::World() = default;

World::~World() {
    shuttingDown = true;
    // Objects go first, with their OnDisable and OnDestroy, while the services they unregister
    // from still exist. A hook that makes new objects at shutdown gets a few rounds, no more.
    for (int round = 0; round < 8 && !roots.empty(); ++round) {
        std::vector<GameObject*> all;
        for (Transform* root : roots) all.push_back(&root->gameObject());
        DestroyObjectsNow(all);
    }
    while (!services.empty()) services.pop_back();
    serviceIndex.clear();
}

void World::SetTimeScale(float scale) {
    if (!(scale >= 0.0f)) {
        log::Warn("time scale {} is not valid; using 0", scale);
        scale = 0.0f;
    }
    scaleSetting = scale;
    clock.timeScale = scale;
}

void World::SetApplicationPaused(bool paused) {
    appPaused = paused;
    DispatchPause(paused);
}

void World::Freeze() {
    if (isFrozen) return;
    DispatchPause(true);
    isFrozen = true;
}

void World::Thaw() {
    if (!isFrozen) return;
    isFrozen = false;
    DispatchPause(false);
}

void World::DispatchPause(bool paused) {
    PhaseListOf(PhaseHook::ApplicationPause).Walk(nextAddedOrder, [paused](Component& c) {
        if (!c.dead && c.on) c.OnApplicationPause(paused);
    });
    ForEachService([paused](WorldService& s) { s.OnApplicationPause(paused); });
}

World::CreationBatch::CreationBatch(World& world) : world(world) { ++world.batchDepth; }

World::CreationBatch::~CreationBatch() {
    if (--world.batchDepth == 0) world.RunDeferredHooks();
}

}  // namespace engine
