// World: scenes registered by name and built by their builders.
#include "engine/core/World.h"

#include "engine/core/Log.h"

#include <cassert>

namespace engine {

void World::RegisterScene(std::string name, SceneBuilder builder) {
    sceneBuilders[std::move(name)] = std::move(builder);
}

bool World::HasScene(std::string_view name) const { return sceneBuilders.find(name) != sceneBuilders.end(); }

void World::LoadScene(std::string_view name) { LoadSceneAsync(name); }

std::shared_ptr<SceneLoadOperation> World::LoadSceneAsync(std::string_view name) {
    auto operation = std::make_shared<SceneLoadOperation>(std::string(name));
    if (!HasScene(name)) {
        log::Error("scene '{}' is not registered; load ignored", name);
        operation->done = true;
        return operation;
    }
    pendingLoads.push_back({std::string(name), operation});
    return operation;
}

bool World::LoadSceneNow(std::string_view name) {
    assert(!stepping && "LoadSceneNow is for start-up and tests; inside a frame use LoadScene");
    if (!HasScene(name)) {
        log::Error("scene '{}' is not registered", name);
        return false;
    }
    return BuildScene(std::string(name));
}

void World::ApplyPendingLoad() {
    if (pendingLoads.empty()) return;
    std::vector<PendingLoad> loads;
    loads.swap(pendingLoads);
    // The last load asked for wins; the earlier ones finish unsuccessful.
    for (std::size_t i = 0; i + 1 < loads.size(); ++i) loads[i].operation->done = true;
    PendingLoad& last = loads.back();
    last.operation->success = BuildScene(last.name);
    last.operation->done = true;
}

bool World::BuildScene(const std::string& name) {
    const auto it = sceneBuilders.find(name);
    if (it == sceneBuilders.end()) return false;
    std::vector<GameObject*> leaving;
    for (Transform* root : roots) {
        if (!root->gameObject().keepOnLoad) leaving.push_back(&root->gameObject());
    }
    DestroyObjectsNow(leaving);
    // Destroys asked for on the leaving objects are void; those of the kept ones stay queued.
    sceneName = name;
    const SceneBuilder builder = it->second;  // a builder may register scenes
    {
        const CreationBatch batch(*this);
        builder(*this);
    }
    return true;
}

}  // namespace engine
