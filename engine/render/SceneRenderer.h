#pragma once
// A drawing back end. It is handed the world once per frame (RenderService, in the frame's draw
// phase) and reads the description components and RenderSettings from it; FrameDescription
// gathers what each camera draws. Headless it is NullSceneRenderer; the window's OpenGL back end
// (engine/render/gl/) implements the same interface. A back end keeps its own GPU objects and may
// hand a renderer or particle system an opaque handle id; components never own GPU objects.

namespace engine {

class World;

class SceneRenderer {
public:
    virtual ~SceneRenderer() = default;
    virtual void Draw(World& world) = 0;

protected:
    SceneRenderer() = default;
};

}  // namespace engine
