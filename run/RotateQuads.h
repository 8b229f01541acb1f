#pragma once
// Turns its object about its own z axis each physics step.

#include "engine/core/World.h"

namespace qv {

class RotateQuads final : public engine::ComponentOf<RotateQuads> {
public:
    float speedRotate = 100.0f;  // degrees per second

    void FixedUpdate() override {
        transform().Rotate(glm::vec3(0.0f, 0.0f, 1.0f), speedRotate * time().fixedDeltaTime, engine::Space::Self);
    }
};

}  // namespace qv
