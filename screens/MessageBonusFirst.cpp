/*
 * Closes the bonus box on its button's message and hands control to Modules::HandleGameOver.
 */
#include "screens/MessageBonusFirst.h"

#include "state/Modules.h"

#include "engine/core/MessageTable.h"

namespace qv {

const engine::MessageTable* MessageBonusFirst::Messages() const {
    static const auto table = engine::MessageTable::Of<MessageBonusFirst>({
        {"ButtonCloseBox", &MessageBonusFirst::ButtonCloseBox},
    });
    return &table;
}

void MessageBonusFirst::ButtonCloseBox() {
    // Hidden before the routing, so this box is already gone when HandleGameOver runs.
    gameObject().SetActive(false);
    Modules::HandleGameOver();
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}

}  // namespace qv
