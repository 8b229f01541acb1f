#include "run/ItemRoll.h"

namespace qv {

// The optional animator ("Idle"/"Play") joins when the animation layer is in.
void ItemRoll::Update() {
    if (!startRoll) return;
    transform().Rotate(glm::vec3(1.0f, 0.0f, 0.0f), MoveSpeed * time().deltaTime);
}

}  // namespace qv
