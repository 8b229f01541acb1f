#pragma once
// The follow camera. In the menu it stands in its home pose while its animator plays the start
// animation; once the animator reaches "CameraMenuRun" it takes over and follows an object (as a
// rule the hero) with a position and angle offset, smoothed over `timeFollow` seconds. It lowers
// its climb while the hero rises near the ground, shortens the follow time when far above it, can
// be parked for a while, and shakes its parent (the rig) on crashes and stumbles.

#include "engine/core/World.h"

#include <glm/vec3.hpp>

namespace qv {

class CameraController final : public engine::ComponentOf<CameraController> {
public:
    // Name of the animator state at which the start animation hands the camera over.
    static constexpr std::string_view kHandOverState = "CameraMenuRun";
    // How long one shake lasts after its last start, seconds.
    static constexpr float kShakeSeconds = 0.4f;
    // Follow time while the camera is more than kFarAboveGap units above the followed object.
    static constexpr float kFarAboveTimeFollow = 0.15f;
    static constexpr float kFarAboveGap = 16.0f;

    // Smooth time of the following, seconds; other classes set it for the situation.
    float timeFollow = 0.25f;
    // The normal smooth time (taken from timeFollow at start), restored by ResetTimeFollow.
    float originTimeFollow = 0.1f;
    glm::vec3 originDeltaPoint{0.0f};
    // Home position and Euler angles; also the offsets taken at the hand-over.
    glm::vec3 originPoint{0.0f};
    glm::vec3 originAngle{0.0f};
    glm::vec3 deltaPoint{0.0f};
    glm::vec3 deltaAngle{0.0f};
    // The hand-over has happened; never cleared afterwards.
    bool mesStartFollow = false;
    glm::vec3 velocityPoint{0.0f};
    glm::vec3 velocityRotate{0.0f};
    engine::Ref<engine::GameObject> objectFollow;
    // Ground level of the height damping, and the one used below it (the lower areas).
    float heightBasic = -1.0f;
    float heightUnder = -20.7f;
    // The camera's target climbs 1 - 1/numConver units per unit the hero rises, up to
    // heightMaxAllow units above the ground level.
    float numConver = 2.5f;
    float heightMaxAllow = 15.0f;
    // Off while parked by SetPointAngle.
    bool allowFollow = true;
    bool cameraShake = false;
    // The last random shake offset, and the rig's rest position during a shake.
    glm::vec3 deltaPos{0.0f};
    glm::vec3 originPos{0.0f};
    // Radius of the shake offsets (units) and the rate the rig moves toward them (per second).
    float shakeValue = 1.0f;
    float ShakeSpeed = 10.0f;
    // The follow time saved while the far-above rule holds.
    float timeFlowTemp = 0.0f;

    void DeclareRefs(engine::RefVisitor& v) override { v(objectFollow); }
    // After the track stream (which moves the world under the hero).
    int ExecutionOrder() const override { return 2000; }

    // Back to the menu pose, polling for the hand-over again.
    void CallStart();
    void ResetPointAngle();
    void ResetTimeFollow() { timeFollow = originTimeFollow; }
    void ResetDeltaPoint() { deltaPoint = originDeltaPoint; }
    void UpdateDeltaPoint(const glm::vec3& addMore) { deltaPoint += addMore; }
    void SetObjectFollow(engine::GameObject* newObject) { objectFollow = newObject; }
    // Parks the camera at `newPoint` with angles `newAngle` for `timeStay` seconds, following with
    // `newTimeFollow` afterwards.
    void SetPointAngle(const glm::vec3& newPoint, const glm::vec3& newAngle, float timeStay, float newTimeFollow);
    void StartAllowFollow() { allowFollow = true; }
    void CheckDoneAnimation();
    // Shakes the rig for kShakeSeconds; a shake started while one runs extends it, keeping the
    // rest position of the first.
    void EnableCameraShake();
    // Puts the rig back at its rest position and ends the shake.
    void DisableCameraShake();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    // Cancels every timed call; a shake whose end is cancelled ends now, so the rig is never
    // left displaced.
    void CancelTimedCalls();
    void PollHandOver();
    bool DebugShakeRequested() const;
    glm::vec3 DampedOffset(const engine::GameObject& followed) const;
    void Shake();
    void ApplyFarAboveRule(const engine::GameObject& followed);
};

}  // namespace qv
