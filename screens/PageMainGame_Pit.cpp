/*
 * Puts the hero in the pit car by running the pitCar item at the hero's current x and then playing
 * the entry animation; without a hero it only logs a warning.
 */
#include "screens/PageMainGame.h"

#include "run/HeroController.h"
#include "state/Modules.h"
#include "state/TypeItems.h"

#include "engine/core/Log.h"

namespace qv {

void PageMainGame::GiveHeroPitCar() {
    engine::GameObject* heroObject = Modules::mainCharacter.Get();
    HeroController* hero = heroObject ? heroObject->GetComponent<HeroController>() : nullptr;
    if (!hero) {
        engine::log::Warn("the pit fade found no hero to put in the pit car");
        return;
    }
    hero->RunFunctionItem(TypeItems::pitCar, hero->transform().position().x, false);
    hero->PlayEnterPitAni();
}

}  // namespace qv
