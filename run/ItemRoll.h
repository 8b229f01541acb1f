#pragma once
// ItemRoll: the rolling part of a boulder or a log. Rolls about its own x axis while startRoll is set.

#include "engine/animation/Animator.h"
#include "engine/core/World.h"

namespace qv {

class ItemRoll final : public engine::ComponentOf<ItemRoll> {
public:
    bool startRoll = false;
    float MoveSpeed = -300.0f;  // degrees per second about the part's own x axis
    engine::Ref<engine::Animator> ani;  // optional, with the states "Idle" and "Play"

    void Update() override;

    void DeclareRefs(engine::RefVisitor& v) override { v(ani); }
};

}  // namespace qv
