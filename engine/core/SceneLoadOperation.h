#pragma once
// The progress of a scene load started with World::LoadSceneAsync. A routine can wait for it:
// `co_await world().LoadSceneAsync("Main");` (the wait holds the operation).

#include <string>

namespace engine {

class SceneLoadOperation final {
public:
    explicit SceneLoadOperation(std::string sceneName) : scene(std::move(sceneName)) {}

    const std::string& sceneName() const { return scene; }
    // 0 while queued, 1 once the scene is built.
    float progress() const { return done ? 1.0f : 0.0f; }
    bool IsDone() const { return done; }
    // False when the scene was not registered or another load replaced this one.
    bool succeeded() const { return success; }

private:
    friend class World;
    std::string scene;
    bool done = false;
    bool success = false;
};

}  // namespace engine
