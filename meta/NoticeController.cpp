/*
 * Shows toasts one at a time from a queue whose front entry is the one on display. CallStart adds
 * at the back and starts the display only when nothing was queued; ShowNext removes the front
 * entry and shows the one behind it. The message table offers ShowNext by name, and later toasts
 * wait until it is called.
 */
#include "meta/NoticeController.h"

#include "state/GameDatabase.h"

#include "engine/core/Log.h"
#include "engine/core/MessageTable.h"

#include <utility>

namespace qv {

const engine::MessageTable* NoticeController::Messages() const {
    static const auto table = engine::MessageTable::Of<NoticeController>({
        {"ShowNext", &NoticeController::ShowNext},
    });
    return &table;
}

void NoticeController::Awake() {
    // An animator that is already set is kept; the object's own is the fallback.
    if (!ani) ani = GetComponent<engine::Animator>();
}

void NoticeController::CallStart(std::string content, bool beMission, bool translateById) {
    dataList.push_back({std::move(content), beMission, translateById});
    // A size of 1 means the queue was empty before. With a toast up the size is at least 2, and
    // the new entry waits its turn.
    if (dataList.size() == 1) ShowNotice();
}

void NoticeController::ShowNotice() {
    if (dataList.empty()) return;
    const NoticeData& head = dataList.front();
    gameObject().SetActive(true);
    if (engine::Text* line = notice.Get()) line->text = head.translateById ? Translated(head.content) : head.content;
    if (engine::GameObject* icon = missionImage.Get()) icon->SetActive(head.beMission);
    if (engine::Text* label = missionComplete.Get()) {
        label->gameObject().SetActive(head.beMission);
        label->text = Translated("m_missionComplete");
    }
    if (engine::Animator* animator = ani.Get()) {
        animator->SetTrigger("Down");
    } else {
        engine::log::Warn("toast: no animator to show \"{}\"; the queue waits for ShowNext", head.content);
    }
}

void NoticeController::ShowNext() {
    if (!dataList.empty()) dataList.erase(dataList.begin());
    ShowNotice();
}

// A text id the language table lacks is shown as itself (the lookup logs it).
std::string NoticeController::Translated(const std::string& textId) {
    const GameDatabase* database = GameDatabase::Instance();
    if (!database) {
        engine::log::WarnOnce("toast: no language table; text ids are shown as they are");
        return textId;
    }
    return database->FindLanguageById(textId);
}

}  // namespace qv
