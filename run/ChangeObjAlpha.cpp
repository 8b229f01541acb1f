/*
 * Recomputes the fade from the z distance to the hero every frame and remembers no earlier switch,
 * so the scenery calls repeat on each frame spent inside the fade distance.
 */
#include "run/ChangeObjAlpha.h"

#include "run/CurvedController.h"
#include "state/Modules.h"

#include <algorithm>

namespace qv {

void ChangeObjAlpha::Update() {
    const engine::GameObject* hero = Modules::mainCharacter.Get();
    // Without a hero the distance is measured from z = 0.
    const float heroZ = hero ? hero->transform().position().z : 0.0f;
    const float d = transform().position().z - heroZ;
    if (d < 0.0f) {
        if (ps) ps->material().color = c;
        return;
    }
    // 15 units ahead gives 0.5; from 30 units on alpha stays 1.
    alpha = std::min(d / kFadeDistance, 1.0f);
    if (alpha < 1.0f) {
        CurvedController* curved = CurvedController::Instance();
        if (Modules::gameType != GameType::Normal) {
            if (Modules::panelForestBG) Modules::panelForestBG->SetActive(true);
            if (curved) curved->SetForestCurved();
        } else {
            if (Modules::panelFakeCity) Modules::panelFakeCity->SetActive(true);
            if (curved) curved->ResetCurved();
        }
    }
    if (ps) ps->material().color = glm::vec4(1.0f, 1.0f, 1.0f, alpha);
}

}  // namespace qv
