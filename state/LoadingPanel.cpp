#include "state/LoadingPanel.h"

#include "state/AllLanguages.h"
#include "state/Modules.h"

namespace qv {

void LoadingPanel::CallStart(const std::string& notice) {
    if (!contentNotice) return;
    std::string base = notice.empty() ? AllLanguages::Text("menuWaitMoment", Modules::indexLanguage) : notice;
    // The dots follow the notice, so its own closing full stops would double them.
    while (!base.empty() && base.back() == '.') base.pop_back();
    contentNotice->originText = base;
    // Shown at once, not only at the next step of the dots.
    if (contentNotice->textLoading) {
        contentNotice->textLoading->text =
            contentNotice->originText + std::string(static_cast<std::size_t>(contentNotice->numDots), '.');
    }
}

void LoadingPanel::Update() {
    if (currentTime < closeTime) {
        currentTime += time().deltaTime;
        return;
    }
    gameObject().SetActive(false);
}

}  // namespace qv
