#include "screens/VideoButton.h"

#include "online/AdIronSourcesManager.h"

#include <utility>

namespace qv {

void VideoButton::Refresh() {
    const bool ready = AdIronSourcesManager::RewardedReady();
    if (engine::GameObject* b = button.Get()) b->SetActive(offered && ready);
    if (engine::GameObject* l = loading.Get()) l->SetActive(offered && !ready);
}

bool VideoButton::Request(const std::string& placement, std::function<void(bool rewarded)> answer) {
    if (pending) return false;
    pending = true;
    engine::Ref<VideoButton> self = this;
    // The answer may come at once (no video ready), so the flag is cleared by the answer itself.
    AdIronSourcesManager::Rewarded(placement, [self, answer = std::move(answer)](const bool rewarded) {
        if (VideoButton* owner = self.Get()) owner->pending = false;
        if (answer) answer(rewarded);
    });
    return true;
}

}  // namespace qv
