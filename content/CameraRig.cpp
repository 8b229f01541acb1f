/*
 * Loads the camera's tuning, creates two nested objects and fills the controller through a table
 * that pairs file keys with members. Build runs in one fixed order: the objects come first, then
 * the tuned values, and last the reset, which therefore sees the values from the file and not the
 * controller's defaults.
 */
#include "content/CameraRig.h"

#include "content/TuningTable.h"

#include "engine/animation/AnimationLoader.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"

namespace qv {

namespace {

using Tuned = TuningTable<CameraController>;

// Braces give a field's allowed range. Fields without them, such as originPoint and the heights,
// have no range set here.
const Tuned kTuning = {
        Tuned::Field("timeFollow", &CameraController::timeFollow, {0.0, 10.0}),
        Tuned::Field("originPoint", &CameraController::originPoint),
        Tuned::Field("originAngle", &CameraController::originAngle, {-360.0, 360.0}),
        Tuned::Field("heightBasic", &CameraController::heightBasic),
        Tuned::Field("heightUnder", &CameraController::heightUnder),
        Tuned::Field("numConver", &CameraController::numConver, {0.0, 100.0}),
        Tuned::Field("heightMaxAllow", &CameraController::heightMaxAllow),
        Tuned::Field("shakeValue", &CameraController::shakeValue, {0.0, 100.0}),
        Tuned::Field("ShakeSpeed", &CameraController::ShakeSpeed, {0.0, 1000.0}),
};

}  // namespace

CameraController& CameraRig::Build(engine::World& world, engine::Transform* parent) {
    const AssetJson tuning = AssetJson::Load(world.paths().assetsDir, "tuning/camera.json").Object("CameraController");
    engine::GameObject& rig = world.CreateObject("CameraRig", parent);
    engine::GameObject& cameraObject = world.CreateObject("MainCamera", &rig.transform());
    // 60 is the value used without a setting; the range keeps the angle above 0 and below 180
    // degrees.
    cameraObject.AddComponent<engine::Camera>().fieldOfView = tuning.Get("fieldOfView", 60.0f, {1.0, 179.0});
    // A missing controller file is logged by the loader; the camera then never hands over and
    // stays in its home pose.
    auto controller = engine::AnimationLoader::ControllerFromFile(world.paths().assetsDir / "animation" / "camera.json");
    if (controller) cameraObject.AddComponent<engine::Animator>(std::move(controller));

    auto& camera = cameraObject.AddComponent<CameraController>();
    kTuning.ApplyTo(tuning, camera);
    // Has to stay after ApplyTo: an earlier reset would run before the tuned origin point and
    // angle are in place.
    camera.ResetPointAngle();
    return camera;
}

}  // namespace qv
