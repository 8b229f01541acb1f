/*
 * Handles a key revive that could not be paid: the price and the held keys go to the main page's
 * texts, and either button hides the box before it acts. Ending the run is left to
 * MessageSaveMe::GoToGameOver.
 */
#include "screens/MessageBuyKeys.h"

#include "screens/MessageSaveMe.h"
#include "screens/PageMainGame.h"
#include "state/Modules.h"

#include "engine/core/Log.h"
#include "engine/core/MessageTable.h"

#include <cmath>

namespace qv {

const engine::MessageTable* MessageBuyKeys::Messages() const {
    static const auto table = engine::MessageTable::Of<MessageBuyKeys>({
        {"ButtonCancel", &MessageBuyKeys::ButtonCancel},
        {"ButtonApply", &MessageBuyKeys::ButtonApply},
    });
    return &table;
}

int MessageBuyKeys::KeysNeeded() {
    // Worked out as a double because an int would overflow at 31 revives: 0 used cost 1 key, 3
    // cost 8, and 31 give 2147483648, which is capped to 2147483647.
    const double cost = std::ldexp(1.0, Modules::timeSaveMe);
    return cost >= 2147483647.0 ? 2147483647 : static_cast<int>(cost);
}

void MessageBuyKeys::StartShowMessage() {
    if (PageMainGame* page = PageMainGame::FindRunPage()) {
        page->UpdateNeedKeys(KeysNeeded());
        page->UpdateKeys();
    }
    engine::log::Info("not enough keys: {} needed, {} held", KeysNeeded(), Modules::totalKey);
}

void MessageBuyKeys::ButtonCancel() {
    if (!Shown()) return;
    gameObject().SetActive(false);
    MessageSaveMe::GoToGameOver();
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}

void MessageBuyKeys::ButtonApply() {
    if (!Shown()) return;
    gameObject().SetActive(false);
    // On success the run goes on and nothing more happens here.
    if (!Modules::HandleReborn()) {
        MessageSaveMe::GoToGameOver();
        Modules::PlayAudioClipFree(Modules::audioButton, false);
    }
}

}  // namespace qv
