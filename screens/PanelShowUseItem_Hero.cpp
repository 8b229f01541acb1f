/*
 * Turns the card's kind into the matching removal call on the hero. The hero is looked up at the
 * moment of the call, not kept by the card, so a hero replaced meanwhile is the one affected.
 */
#include "screens/PanelShowUseItem.h"

#include "run/HeroController.h"
#include "state/Modules.h"

namespace qv {

void PanelShowUseItem::EndPowerUpOnHero() const {
    engine::GameObject* heroObject = Modules::mainCharacter.Get();
    HeroController* hero = heroObject ? heroObject->GetComponent<HeroController>() : nullptr;
    if (!hero) return;
    switch (codeItemNow) {
        case TypeItems::sneaker: hero->RemovePowerItem(); break;
        case TypeItems::magnet: hero->RemoveMagnetItem(true); break;
        case TypeItems::xpoint: hero->RemoveXPointItem(); break;
        case TypeItems::hoverboard: hero->RemoveSkisItem(true); break;
        default: break;  // the hero's fall ends the jetpack and the hoverbike
    }
}

}  // namespace qv
