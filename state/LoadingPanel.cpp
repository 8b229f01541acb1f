#include "state/LoadingPanel.h"

#include "state/AllLanguages.h"
#include "state/Modules.h"

namespace qv {

void LoadingPanel::CallStart(const std::string& notice) {
    if (!contentNotice) return;
    contentNotice->originText = notice.empty() ? AllLanguages::Text("menuWaitMoment", Modules::indexLanguage) : notice;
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
