#pragma once
// A board's catalogue entry, on each board template: its code, coin price, unlock price and the
// texts and clip of the selection page.

#include "state/UnLockItemClass.h"

#include "engine/animation/AnimationClip.h"
#include "engine/core/World.h"
#include "engine/ui/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace qv {

class SkisController final : public engine::ComponentOf<SkisController> {
public:
    std::string idSkis = "001";
    float costSkis = 10000.0f;
    // Sale badge of the board's tile; empty for none.
    engine::Sprite iconSale;
    // Empty: bought with costSkis coins. Otherwise the first entry is the price; itemId -1 marks a
    // board that is won, never bought.
    std::vector<UnLockItemClass> unLockItems;
    std::string unlockDesc;
    // The hero's clip while this board is shown on the selection page.
    std::shared_ptr<const engine::AnimationClip> skisAni;
};

}  // namespace qv
