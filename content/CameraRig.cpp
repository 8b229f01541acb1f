#include "content/CameraRig.h"

#include "content/TuningBlock.h"

#include "engine/animation/AnimationLoader.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"

namespace qv {

CameraController& CameraRig::Build(engine::World& world, engine::Transform* parent) {
    const TuningBlock tuning = TuningBlock::Load(world, "camera.json", "CameraController");
    engine::GameObject& rig = world.CreateObject("CameraRig", parent);
    engine::GameObject& cameraObject = world.CreateObject("MainCamera", &rig.transform());
    cameraObject.AddComponent<engine::Camera>().fieldOfView = tuning.Float("fieldOfView", 60.0f);
    // A missing controller file is logged by the loader; the camera then never hands over and
    // stays in its home pose.
    auto controller = engine::AnimationLoader::ControllerFromFile(world.paths().assetsDir / "animation" / "camera.json");
    if (controller) cameraObject.AddComponent<engine::Animator>(std::move(controller));

    auto& camera = cameraObject.AddComponent<CameraController>();
    camera.timeFollow = tuning.Float("timeFollow", camera.timeFollow);
    camera.originPoint = tuning.Vec3("originPoint", camera.originPoint);
    camera.originAngle = tuning.Vec3("originAngle", camera.originAngle);
    camera.heightBasic = tuning.Float("heightBasic", camera.heightBasic);
    camera.heightUnder = tuning.Float("heightUnder", camera.heightUnder);
    camera.numConver = tuning.Float("numConver", camera.numConver);
    camera.heightMaxAllow = tuning.Float("heightMaxAllow", camera.heightMaxAllow);
    camera.shakeValue = tuning.Float("shakeValue", camera.shakeValue);
    camera.ShakeSpeed = tuning.Float("ShakeSpeed", camera.ShakeSpeed);
    camera.ResetPointAngle();
    return camera;
}

}  // namespace qv
