#pragma once
// GamePlatform: the world service that owns the process's platform (data folder, settings, device
// id, system language, application, preference store, web client, phone bridge) and binds it to
// GameHost for the game's static code, with the world itself and the service clients its settings
// choose (made as services of the world); going away unbinds everything it bound. The world
// finds the application through an ApplicationService (the window acts on its requests) and
// advances the web client through a WebService.

#include "engine/core/World.h"
#include "engine/device/Platform.h"

#include <memory>

namespace qv {

class GamePlatform final : public engine::WorldService {
public:
    GamePlatform(engine::World& world, engine::Platform::Options options);
    ~GamePlatform() override;
    GamePlatform(const GamePlatform&) = delete;
    GamePlatform& operator=(const GamePlatform&) = delete;

    engine::Platform& Get() { return *platform; }
    const engine::Platform& Get() const { return *platform; }

private:
    std::unique_ptr<engine::Platform> platform;
};

}  // namespace qv
