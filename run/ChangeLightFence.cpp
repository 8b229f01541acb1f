/*
 * Cycles a lamp's material through a timed call that schedules its own successor, with two flags
 * remembering the phase.
 */
#include "run/ChangeLightFence.h"

namespace qv {

void ChangeLightFence::Start() {
    // No material is set here; the first change goes to green.
    lightRedNow = true;
    myMesh = GetComponent<engine::MeshRenderer>();
    ScheduleNextChange();
}

void ChangeLightFence::UpdateNewLight() {
    if (lightRedNow) {
        Show(lightGreen);
        lightRedNow = false;
        lightYellowNow = false;
    } else if (lightYellow && !lightYellowNow) {
        // Without a yellow material this branch is skipped and green turns straight to red.
        Show(lightYellow);
        lightYellowNow = true;
    } else {
        Show(lightRed);
        lightRedNow = true;
    }
    ScheduleNextChange();
}

void ChangeLightFence::ScheduleNextChange() {
    Invoke(&ChangeLightFence::UpdateNewLight, world().random().Range(timeChange.x, timeChange.y));
}

void ChangeLightFence::Show(const std::shared_ptr<engine::Material>& material) {
    if (myMesh) myMesh->SetSharedMaterial(material);
}

}  // namespace qv
