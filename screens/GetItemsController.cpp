/*
 * Logs each award, then hides the pop-up and runs the close action within the same call.
 */
#include "screens/GetItemsController.h"

#include "engine/core/Log.h"

namespace qv {

void GetItemsController::ShowItems(const std::vector<Award>& awards, std::function<void()> callBack,
                                   const bool /*beAuto*/) {
    for (const Award& award : awards) {
        engine::log::Info("reward pop-up has no look yet: {} x {} shown as taken", award.awardId, award.count);
    }
    gameObject().SetActive(false);
    // Runs after the hiding, so a callback that opens this pop-up again leaves it shown.
    if (callBack) callBack();
}

}  // namespace qv
