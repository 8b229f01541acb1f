#pragma once
// The world's link to the running Application, where a front end finds the game's requests to
// open a link or to quit. Whoever owns the Application adds it beside it:
//
//     world.AddService<engine::ApplicationService>(platform.App());
//
// The window front end acts on the requests (LinkOpener, the end of the loop); headless they
// stay recorded in the Application for a test to read.

#include "engine/core/WorldService.h"
#include "engine/device/Application.h"

namespace engine {

class ApplicationService final : public WorldService {
public:
    explicit ApplicationService(Application& application) : app(application) {}

    Application& App() { return app; }

private:
    Application& app;
};

}  // namespace engine
