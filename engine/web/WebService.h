#pragma once
// The world service that keeps a WebClient's transfers going: it polls the client first thing in
// every frame (so at time scale 0 too) and, called by World::Step, in every frozen frame, when
// nothing else runs. A
// request that ends during a freeze is done by the time the world thaws, and a routine waiting on
// it resumes in the first frame after the freeze, as it would after any other frame.
//
//     world.AddService<engine::WebService>(platform.Web());
//
// The client is the caller's; it must outlive the world's frames.

#include "engine/core/WorldService.h"

namespace engine {

class WebClient;

class WebService final : public WorldService {
public:
    // Past the end of the loop, how long FinishTransfers gives what the last pause hooks sent.
    static constexpr double kShutdownGraceSeconds = 5.0;

    explicit WebService(WebClient& client) : web(client) {}

    WebClient& Client() { return web; }

    void OnFrameBegin() override;
    // A Step of the frozen world: the only thing that happens in it.
    void OnFrozenFrame(double frameSeconds) override;

    // For the end of the loop, when no frame follows: polls until no transfer runs or
    // `maxSeconds` of real time have passed, so that the uploads started by the last pause reach
    // their server. Nobody reads the answers any more. Returns whether every transfer ended.
    bool FinishTransfers(double maxSeconds);

private:
    WebClient& web;
};

}  // namespace engine
