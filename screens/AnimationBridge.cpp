/*
 * Connects two banner clip events to the shared game state: one sets the idle flag, the other
 * picks the next player and starts the banner again.
 */
#include "screens/AnimationBridge.h"

#include "online/PlayFabStatisticPlayer.h"
#include "screens/PageMainGame.h"
#include "state/Modules.h"

#include "engine/core/MessageTable.h"

namespace qv {

const engine::MessageTable* AnimationBridge::Messages() const {
    static const auto table = engine::MessageTable::Of<AnimationBridge>({
        {"InOver", &AnimationBridge::InOver},
        {"OutOver", &AnimationBridge::OutOver},
    });
    return &table;
}

void AnimationBridge::InOver() { Modules::beIdle = true; }

void AnimationBridge::OutOver() {
    Modules::GetOnePassPlayer();
    Modules::SetPassPlayerInfo();
    // With nobody left to pass, the trigger is not set and the cycle of exits and entrances stops.
    if (!Modules::currentPassPlayer) return;
    const PageMainGame* page = PageMainGame::FindRunPage();
    if (engine::Animator* banner = page ? page->highScoreAni.Get() : nullptr) banner->SetTrigger("In");
}

}  // namespace qv
