#pragma once
// BonusRoadDown: a piece of the bonus road that sinks a little when the hero lands on it, comes back
// up, and after a short random wait falls away under the hero. Seconds and units per second.

#include "engine/core/World.h"

#include <glm/vec2.hpp>

namespace qv {

class BonusRoadDown final : public engine::ComponentOf<BonusRoadDown> {
public:
    engine::Ref<engine::GameObject> parentTran;  // the object that moves
    glm::vec2 timeFall{0.1f, 0.5f};  // bounds of the wait before the fall
    float timeDownStart = 0.2f;
    float timeDownEnd = 0.4f;
    float timeDownTrap = 2.0f;
    float speedDownStart = 16.0f;  // sink, downward
    float speedDownEnd = 8.0f;     // rise, upward
    float speedDownTrap = 70.0f;   // fall, downward
    bool statusRun = false;  // triggered since last enabled
    float runStart = 0.0f;
    float runEnd = 0.0f;
    float runTrap = 0.0f;
    bool startRunStart = false;
    bool startRunEnd = false;
    bool startRunTrap = false;
    int percentPlay = 100;  // chance in percent that a contact triggers the piece

    void OnEnable() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    // A contact with `other`: the chance is drawn first, on every contact; only the hero's layer
    // ("RNQ-Hero") starts the sink.
    void OnContactWith(const engine::GameObject& other);
    // True while the piece falls away: the hero no longer counts it as ground.
    bool GetStatusTrap() const { return startRunTrap; }
    // The final fall; runs as a timed call.
    void StartTrap();

    void DeclareRefs(engine::RefVisitor& v) override { v(parentTran); }

private:
    void MoveParent(float dy);
};

}  // namespace qv
