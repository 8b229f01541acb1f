#pragma once
// What runs the world's frames for a person or a machine: the window (SDL2 + OpenGL, sound,
// input) or headless. ApplicationRunner drives one:
//   Open(world) once; then, while BeginFrame(world, frameSeconds) returns true and the world has
//   not asked to quit: world.Step(frameSeconds), EndFrame(world); then Close(world).

namespace engine {

class World;

class FrontEnd {
public:
    virtual ~FrontEnd() = default;

    // Creates what the front end needs (window, audio device). False: it cannot run (logged).
    virtual bool Open(World& world) = 0;
    // Gathers input and decides the next frame's real duration in seconds. False ends the loop.
    virtual bool BeginFrame(World& world, double& frameSeconds) = 0;
    // Shows the frame (the window presents it; headless does nothing).
    virtual void EndFrame(World& world) = 0;
    virtual void Close(World& world) = 0;

protected:
    FrontEnd() = default;
};

}  // namespace engine
