#pragma once
// The hero. For now it holds its catalogue values and scene references, set by the content
// builder on each hero template; the run behaviour comes with the hero's movement.

#include "run/StatusHero.h"
#include "run/TypeAniRun.h"
#include "state/UnLockItemClass.h"

#include "engine/core/World.h"
#include "engine/ui/Sprite.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace qv {

class HeroController final : public engine::ComponentOf<HeroController> {
public:
    // ---- catalogue values and scene references
    // The body code by which worn item models are attached (ItemAddHero records).
    std::string codeBody = "N01";
    float costHero = 10000.0f;
    // The first entry is the price: the item paid and how many; an itemId below 0 is never sold.
    std::vector<UnLockItemClass> unLockItems;
    std::string unlockDesc;
    engine::Sprite iconSale;
    std::vector<engine::Ref<engine::GameObject>> listObjectHide;
    int HeroUniqueId = 0;

    // The model (its bones below it), the child carrying the hero's only solid collider, the point
    // the ground and ceiling rays start from, and the points the pages use.
    engine::Ref<engine::GameObject> aniHero;
    engine::Ref<engine::GameObject> myCollider;
    engine::Ref<engine::GameObject> pointCheckRay;
    engine::Ref<engine::GameObject> pointShowHero;
    engine::Ref<engine::GameObject> effectPoint;
    engine::Ref<engine::GameObject> mySkis;

    // ---- run state read by the chaser and the follow camera (the hero's movement sets them)
    // The hero's state; the chaser records it each physics step and mirrors it.
    StatusHero statusHero = StatusHero::run;
    // The hero's model is hidden on the bonus road; the camera skips its height damping then.
    bool hideMeshBonus = false;
    // The point of the lane the hero last settled in (x = lane offset, z = 0); the knock-back
    // returns there and the chaser stands at its x after a crash.
    glm::vec3 oldPointBefore{0.0f};
    glm::vec3 GetOldPoint() const { return oldPointBefore; }
    // ---- end of the chaser and camera block

    void DeclareRefs(engine::RefVisitor& v) override {
        v(listObjectHide, aniHero, myCollider, pointCheckRay, pointShowHero, effectPoint, mySkis);
    }
};

}  // namespace qv
