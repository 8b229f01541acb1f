#include "run/RotateZModels.h"

namespace qv {

void RotateZModels::StopRotate() {
    startStatus = false;
    transform().SetEulerAngles(originAngle);
}

// A spin about the model's own axis: applying the model's current x and z angles again with each
// step (as a relative rotation) would add its tilt every step and tumble a tilted model.
void RotateZModels::FixedUpdate() {
    if (!startStatus) return;
    const float step = speedRotate * time().fixedDeltaTime;
    const glm::vec3 axis = beYModel ? glm::vec3(0.0f, 1.0f, 0.0f) : glm::vec3(0.0f, 0.0f, 1.0f);
    transform().Rotate(axis, step, engine::Space::Self);
}

}  // namespace qv
