#pragma once
// A service: a part of the engine that lives beside the scene and takes part in every frame (input,
// physics, animators and tweens, audio, web requests, the renderer). The world owns its services,
// calls them in the order they were added, and finds them by type:
//
//     auto& physics = world.AddService<PhysicsWorld>();   // constructed with (World&) if it takes one
//     PhysicsWorld* p = world.GetService<PhysicsWorld>();
//
// Where each hook runs in World::Step (the whole frame is listed in World.h):
//   OnFrameBegin     first thing of every frame, before any fixed step. Runs at time scale 0.
//                    Input takes its snapshot here; web requests are polled here.
//   OnFixedStep      inside each fixed step, after every FixedUpdate. No fixed step runs at time
//                    scale 0, so neither does this. Physics steps here and sends contact hooks.
//   OnAfterRoutines  after Update, timed calls and routines, before LateUpdate. Runs at time scale
//                    0 (deltaTime is then 0). Animators and tweens advance here; audio advances
//                    here on unscaledDeltaTime.
//   OnFrameEnd       after deferred destroys and scene loads. Runs at time scale 0.
//   OnDraw           last. Runs at time scale 0. The renderer draws here.
//   OnFrozenFrame(frameSeconds)
//                    instead of every other hook while the world is frozen: the frame's real
//                    seconds, for what goes on under an overlay (web transfers, an overlay's own
//                    count-down).
//   OnApplicationPause(paused)
//                    with the components' hook: on application pause/resume and around a freeze.
// While the world is frozen no frame runs, so none of the frame hooks but OnFrozenFrame is called.

namespace engine {

class WorldService {
public:
    virtual ~WorldService() = default;

    virtual void OnFrameBegin() {}
    virtual void OnFixedStep() {}
    virtual void OnAfterRoutines() {}
    virtual void OnFrameEnd() {}
    virtual void OnDraw() {}
    virtual void OnFrozenFrame(double /*frameSeconds*/) {}
    virtual void OnApplicationPause(bool) {}

protected:
    WorldService() = default;
};

}  // namespace engine
