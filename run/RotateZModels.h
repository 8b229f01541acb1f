#pragma once
// Spins a model while started: about its own z axis, or (beYModel, the board thumbnails of the
// selection page) about its own y axis, keeping whatever tilt the model has. StopRotate puts the
// model back to originAngle, the world Euler angles it was shown with.

#include "engine/core/World.h"

#include <glm/vec3.hpp>

namespace qv {

class RotateZModels final : public engine::ComponentOf<RotateZModels> {
public:
    float speedRotate = 100.0f;  // degrees per second
    bool startStatus = false;
    glm::vec3 originAngle{0.0f};  // world Euler angles, degrees
    bool beYModel = false;

    void StartRotate() { startStatus = true; }
    void StopRotate();

    void FixedUpdate() override;
};

}  // namespace qv
