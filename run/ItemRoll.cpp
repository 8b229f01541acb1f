/*
 * Turns the part by a step scaled to frame time and asks for an animator change only from the
 * opposite state.
 */
#include "run/ItemRoll.h"

namespace qv {

void ItemRoll::Update() {
    if (!startRoll) {
        if (ani && ani->IsInState("Play")) ani->Play("Idle");
        return;
    }
    transform().Rotate(glm::vec3(1.0f, 0.0f, 0.0f), MoveSpeed * time().deltaTime);
    if (ani && ani->IsInState("Idle")) ani->SetTrigger("Play");
}

}  // namespace qv
