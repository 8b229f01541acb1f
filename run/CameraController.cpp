/*
 * Moves the camera from its start animation to smoothed following. A repeating timed check waits
 * for the animator's hand-over state, then turns the home pose into the follow offset and sets
 * mesStartFollow, without which LateUpdate moves nothing. Each later frame works out the offset,
 * shakes the parent rig, picks the follow time and smooths position and angles. The shake moves
 * the rig and the following moves the camera itself.
 */
#include "run/CameraController.h"

#include "run/HeroController.h"
#include "state/GameHost.h"
#include "state/Modules.h"

#include "engine/animation/Animator.h"
#include "engine/core/Mathf.h"
#include "engine/device/Settings.h"
#include "engine/input/Input.h"

#include <algorithm>

namespace qv {

namespace {

// The hand-over test repeats at this period until the start animation reaches its state.
constexpr float kHandOverPollSeconds = 0.1f;

}  // namespace

void CameraController::Start() {
    allowFollow = true;
    // Replaces the field's default, so ResetTimeFollow returns to the timeFollow that was set
    // before start.
    originTimeFollow = timeFollow;
}

void CameraController::OnEnable() {
    CancelTimedCalls();
    PollHandOver();
}

void CameraController::OnDisable() { CancelTimedCalls(); }

void CameraController::CancelTimedCalls() {
    // This drops the hand-over check and the end of parking too, so callers that still need them
    // must set them up again.
    CancelInvoke();
    if (cameraShake) DisableCameraShake();
}

void CameraController::PollHandOver() { Invoke(&CameraController::CheckDoneAnimation, kHandOverPollSeconds); }

void CameraController::CallStart() {
    CancelTimedCalls();
    deltaPoint = glm::vec3(0.0f);
    deltaAngle = glm::vec3(0.0f);
    // The timed end of parking was just cancelled, so a parked camera has to be released here.
    allowFollow = true;
    ResetPointAngle();
    timeFollow = originTimeFollow;
    PollHandOver();
}

void CameraController::ResetPointAngle() {
    transform().SetPosition(originPoint);
    transform().SetEulerAngles(originAngle);
}

void CameraController::SetPointAngle(const glm::vec3& newPoint, const glm::vec3& newAngle, float timeStay,
                                     float newTimeFollow) {
    timeFollow = newTimeFollow;
    // LateUpdate returns early while this is false, which holds the pose set below until
    // StartAllowFollow runs.
    allowFollow = false;
    transform().SetPosition(newPoint);
    transform().SetEulerAngles(newAngle);
    Invoke(&CameraController::StartAllowFollow, timeStay);
}

void CameraController::CheckDoneAnimation() {
    engine::Animator* animator = GetComponent<engine::Animator>();
    if (!animator || animator->currentStateName(0) != kHandOverState) {
        // Each timed call runs once, so the check renews itself; without an animator it goes on
        // polling.
        PollHandOver();
        return;
    }
    objectFollow = Modules::mainCharacter;
    // From here on LateUpdate sets the pose, and a running animator would compete with it.
    animator->SetEnabled(false);
    deltaPoint = originPoint;
    originDeltaPoint = originPoint;
    deltaAngle = originAngle;
    mesStartFollow = true;
}

void CameraController::EnableCameraShake() {
    engine::Transform* rig = transform().parent();
    // A shake started while one runs keeps the first one's rest position, so that the rig comes
    // back to where it stood before any shaking, and lasts until kShakeSeconds after this start.
    if (!cameraShake && rig) originPos = rig->position();
    cameraShake = true;
    CancelInvoke(&CameraController::DisableCameraShake);
    Invoke(&CameraController::DisableCameraShake, kShakeSeconds);
}

void CameraController::DisableCameraShake() {
    CancelInvoke(&CameraController::DisableCameraShake);
    // originPos is valid only during a shake; at other times it would throw the rig to an old
    // place.
    if (engine::Transform* rig = transform().parent(); rig && cameraShake) rig->SetPosition(originPos);
    cameraShake = false;
}

bool CameraController::DebugShakeRequested() const {
    if (!GameHost::Settings().GetBool(engine::settings::kDebugKeys)) return false;
    const engine::Input* input = world().GetService<engine::Input>();
    return input && input->GetKeyDown(engine::KeyCode::Space);
}

glm::vec3 CameraController::DampedOffset(const engine::GameObject& followed) const {
    glm::vec3 offset = deltaPoint;
    const StatusGame s = Modules::statusGame;
    const bool flying = Modules::useJumper || Modules::useRocket || Modules::useCable || Modules::allowUseHoverbike;
    if (flying || s == StatusGame::flyScene || s == StatusGame::over) return offset;
    const HeroController* hero = followed.GetComponent<HeroController>();
    if (!hero || hero->hideMeshBonus) return offset;
    const float y = followed.transform().position().y;
    const float ground = y < heightBasic ? heightUnder : heightBasic;
    // With the defaults, a hero at y 4 is 5 above the ground level of -1, so the offset drops by 5
    // / 2.5 = 2 and the camera's target climbs 3. From y 14 up the full offset applies.
    if (y < ground + heightMaxAllow) offset.y = deltaPoint.y - (y - ground) / numConver;
    return offset;
}

void CameraController::Shake() {
    engine::Transform* rig = transform().parent();
    if (!cameraShake || !rig) return;
    deltaPos = world().random().InsideUnitSphere() * shakeValue;
    const glm::vec3 now = rig->position();
    const glm::vec3 goal = originPos + deltaPos;
    // The cap keeps a long frame from overshooting the goal: 0.02 s gives 0.2, while 0.5 s would
    // give 5.
    const float t = std::min(1.0f, time().deltaTime * ShakeSpeed);
    // Only x and y shake; z keeps the rig's present value.
    rig->SetPosition(glm::vec3(engine::mathf::Lerp(now.x, goal.x, t), engine::mathf::Lerp(now.y, goal.y, t), now.z));
}

void CameraController::ApplyFarAboveRule(const engine::GameObject& followed) {
    const float gap = transform().position().y - followed.transform().position().y;
    if (gap > kFarAboveGap) {
        // Saved only when it differs from the far-above value, since a second frame under the rule
        // would otherwise overwrite the saved time with 0.15.
        if (timeFollow != kFarAboveTimeFollow) timeFlowTemp = timeFollow;
        timeFollow = kFarAboveTimeFollow;
    } else if (timeFollow == kFarAboveTimeFollow) {
        timeFollow = timeFlowTemp;
    }
}

void CameraController::LateUpdate() {
    if (DebugShakeRequested()) EnableCameraShake();
    if (!mesStartFollow || !objectFollow || !allowFollow) return;
    const engine::GameObject& followed = *objectFollow;
    const glm::vec3 offset = DampedOffset(followed);
    Shake();
    // Placed after Shake, so the rig can still shake in the menu while the camera's own pose is
    // left alone.
    if (Modules::statusGame == StatusGame::menu) return;
    // Must precede the smoothing, which uses timeFollow in this same frame.
    ApplyFarAboveRule(followed);
    const float dt = time().deltaTime;
    engine::Transform& self = transform();
    self.SetPosition(engine::mathf::SmoothDamp(self.position(), followed.transform().position() + offset, velocityPoint,
                                               timeFollow, dt));
    // Angles are smoothed the short way round, so that a target just past 360 does not spin
    // the camera backwards through a full turn.
    const glm::vec3 current = self.eulerAngles();
    const glm::vec3 target = followed.transform().eulerAngles() + deltaAngle;
    glm::vec3 angles;
    for (int i = 0; i < 3; ++i) {
        angles[i] = engine::mathf::SmoothDampAngle(current[i], target[i], velocityRotate[i], timeFollow, dt);
    }
    self.SetEulerAngles(angles);
}

}  // namespace qv
