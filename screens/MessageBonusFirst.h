#pragma once
// The first-run bonus box (Modules::bonusFirstBox), opened by Modules::ShowBonusFirst on the
// player's very first game over, which has already granted the coins and the board. Its one
// button hides it at once and goes on to the results routing.

#include "engine/core/World.h"

namespace engine {
class MessageTable;
}

namespace qv {

class MessageBonusFirst final : public engine::ComponentOf<MessageBonusFirst> {
public:
    void ButtonCloseBox();

    const engine::MessageTable* Messages() const override;
};

}  // namespace qv
