/*
 * Casts a ray down in each frame that shows a hero page outside the bonus effect, and moves,
 * creates or hides one shadow instance by the result. The instance stays in shadowShow until
 * RemoveShadow clears it, after which the next ground hit builds a new one.
 */
#include "run/ShadowFixed.h"

#include "state/Modules.h"

#include "engine/physics/Physics.h"

#include <glm/gtc/quaternion.hpp>

namespace qv {
namespace {

bool Shown(const engine::Ref<engine::GameObject>& page) { return page && page->activeInHierarchy(); }

}  // namespace

void ShadowFixed::RemoveShadow() {
    if (shadowShow) world().Destroy(*shadowShow);
    shadowShow = nullptr;
}

void ShadowFixed::SetActiveShadow(bool value) {
    if (shadowShow) shadowShow->SetActive(value);
}

void ShadowFixed::Update() {
    // Off every page that shows a hero, the shadow is left as it is.
    if (!Modules::containMainGame || !Modules::containHighScore) return;
    if (!Shown(Modules::containMainGame) && !Shown(Modules::containHighScore)) return;
    if (Modules::statusGame == StatusGame::bonusEffect) {
        SetActiveShadow(false);
        return;
    }
    const engine::Physics* physics = world().GetService<engine::Physics>();
    if (physics && pointRaycast) {
        hit = physics->Raycast(pointRaycast->transform().position(), {0.0f, -1.0f, 0.0f}, kRayLength, colliderAllow);
    } else {
        // Without physics or a ray origin the previous hit is dropped, so the shadow hides instead
        // of staying at an old point.
        hit.reset();
    }
    if (hit) {
        PlaceOn(*hit);
    } else {
        SetActiveShadow(false);
    }
}

void ShadowFixed::PlaceOn(const engine::RaycastHit& ground) {
    if (!shadowShow && fakeShadow) {
        // The parent page is chosen only at creation; the high-score page wins when both are
        // shown.
        engine::GameObject& page = Shown(Modules::containHighScore) ? *Modules::containHighScore : *Modules::containMainGame;
        shadowShow = &world().Instantiate(*fakeShadow, ground.point, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &page.transform());
    }
    if (!shadowShow) return;
    if (!shadowShow->activeSelf()) shadowShow->SetActive(true);
    shadowShow->transform().SetPosition(ground.point + glm::vec3(0.0f, kAboveGround, 0.0f));
}

}  // namespace qv
