/*
 * Changes the bend in two ways: the shape calls set all four values at once, while FixedUpdate
 * lets each one wander between its limits. The drift runs only during play of a normal game on the
 * main branch, so it leaves the shapes alone elsewhere.
 */
#include "run/CurvedController.h"

#include "state/Modules.h"

namespace qv {

void CurvedController::Start() {
    if (Modules::curvedWorld == 0) gameObject().SetActive(false);
    myCurved = GetComponent<engine::CurvedWorldController>();
}

// With no controller every shape is a no-op: the world is drawn unbent.
void CurvedController::ResetCurved() {
    if (!myCurved) return;
    myCurved->SetBend({-1.0f, 0.0f, 0.0f, 0.0f});
    // Makes each drift draw a new rate on its next step instead of going on with the old one.
    mesRunXBend = mesRunYBend = mesRunXBias = mesRunYBias = false;
}

void CurvedController::SetForestCurved() {
    if (myCurved) myCurved->SetBend({0.8f, 0.0f, 20.0f, 0.0f});
}

void CurvedController::SetPitCurved() {
    if (myCurved) myCurved->SetBend({-0.3f, -0.7f, 0.0f, 0.0f});
}

void CurvedController::FixedUpdate() {
    if (!myCurved || Modules::statusGame != StatusGame::play || Modules::gameType != GameType::Normal ||
        Modules::gameBranch != GameBranch::Main) {
        return;
    }
    engine::CurvedWorldController& c = *myCurved;
    Drift(c.bendX(), mesRunXBend, valueXBend, speedXBend, minXBend, maxXBend, &engine::CurvedWorldController::SetBendX);
    Drift(c.bendY(), mesRunYBend, valueYBend, speedYBend, minYBend, maxYBend, &engine::CurvedWorldController::SetBendY);
    Drift(c.biasX(), mesRunXBias, valueXBias, speedXBias, minXBias, maxXBias, &engine::CurvedWorldController::SetBiasX);
    Drift(c.biasY(), mesRunYBias, valueYBias, speedYBias, minYBias, maxYBias, &engine::CurvedWorldController::SetBiasY);
}

void CurvedController::Drift(float value, bool& running, float& rate, const glm::vec2& speed, float min, float max,
                             void (engine::CurvedWorldController::*set)(float)) {
    if (!running) {
        // The rate keeps the game speed of this moment until the drift reaches a limit. This step
        // only draws; the value moves from the next one.
        rate = driftRandom.Range(speed.x, speed.y) * Modules::speedGame;
        running = true;
        return;
    }
    // With value 0.9, rate 0.2 and max 1, the sum 1.1 is cut to 1 and the next step draws again.
    float next = value + rate;
    if (next > max) {
        next = max;
        running = false;
    } else if (next < min) {
        next = min;
        running = false;
    }
    ((*myCurved).*set)(next);
}

}  // namespace qv
