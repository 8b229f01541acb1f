#pragma once
// Builds the camera rig from assets/: a root "CameraRig" (the object a shake moves) with the main
// camera "MainCamera" (the name the run searches for) under it, carrying the render camera, the
// animator of animation/camera.json (whose start animation ends in "CameraMenuRun", where the
// follow camera takes over) and the CameraController with the values of tuning/camera.json,
// standing in its home pose.

#include "run/CameraController.h"

#include "engine/core/World.h"

namespace qv {

class CameraRig final {
public:
    // The rig under `parent` (a root when null); returns the camera's controller.
    static CameraController& Build(engine::World& world, engine::Transform* parent = nullptr);
};

}  // namespace qv
