#pragma once
// CurvedController: owns the curved-world bend of the main scene. In a normal run on the main road
// each of the four values drifts at a random rate until it reaches its limit, then picks a new
// rate, so the road's curvature keeps changing slowly; the pit, the forest and the main road each
// have a fixed shape the branches and pages set. The player's setting Modules::curvedWorld 0
// switches the whole effect off.
//
// Drift rates are per physics step at speedGame 1, drawn from the controller's own random stream
// so that the drift does not disturb the track's draws (and a test can seed it alone).

#include "state/SingletonBehaviour.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/CurvedWorldController.h"

#include <glm/vec2.hpp>

namespace qv {

class CurvedController final : public SingletonBehaviour<CurvedController> {
public:
    engine::Ref<engine::CurvedWorldController> myCurved;  // found when the component starts
    float maxXBend = 0.0f, minXBend = 0.0f;
    float maxXBias = 0.0f, minXBias = 0.0f;
    float maxYBend = 0.0f, minYBend = 0.0f;
    float maxYBias = 0.0f, minYBias = 0.0f;
    glm::vec2 speedXBend{-0.01f, 0.01f};
    glm::vec2 speedYBend{-0.01f, 0.01f};
    glm::vec2 speedXBias{-0.01f, 0.01f};
    glm::vec2 speedYBias{-0.01f, 0.01f};
    bool mesRunXBend = false, mesRunYBend = false, mesRunXBias = false, mesRunYBias = false;
    float valueXBend = 0.0f, valueYBend = 0.0f, valueXBias = 0.0f, valueYBias = 0.0f;
    engine::Random driftRandom{0xc0bed5eedULL};

    void Start() override;
    void FixedUpdate() override;

    // The main-road shape (-1, 0, 0, 0) with all four drifts stopped.
    void ResetCurved();
    // (0.8, 0, 20, 0); the drifts are left as they are.
    void SetForestCurved();
    // (-0.3, -0.7, 0, 0); the drifts are left as they are.
    void SetPitCurved();

    void DeclareRefs(engine::RefVisitor& v) override { v(myCurved); }

private:
    // One parameter's step: draw a rate when idle, otherwise move and stop at a limit.
    void Drift(float value, bool& running, float& rate, const glm::vec2& speed, float min, float max,
               void (engine::CurvedWorldController::*set)(float));
};

}  // namespace qv
