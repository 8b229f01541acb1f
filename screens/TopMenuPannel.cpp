#include "screens/TopMenuPannel.h"

#include "screens/QuitGamePanel.h"
#include "state/Modules.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"

#include <cmath>

namespace qv {

void TopMenuPannel::SetCoin() { shownCoin = Modules::totalCoin; }
void TopMenuPannel::SetKey() { shownKey = Modules::totalKey; }
void TopMenuPannel::SetSkis() { shownSkis = Modules::totalSkis; }
void TopMenuPannel::SetMax() {
    shownMax = std::isfinite(Modules::totalScore) ? static_cast<long long>(std::trunc(Modules::totalScore)) : 0;
}


void TopMenuPannel::OnShowQuitGamePanel() {
    engine::GameObject* box = quitGamePanel.Get();
    if (!box) {
        engine::log::Warn("top bar: no quit box in the scene");
        return;
    }
    if (auto* panel = box->GetComponent<QuitGamePanel>()) panel->ShowQuitGame();
    box->SetActive(true);
    if (auto* animator = box->GetComponent<engine::Animator>()) animator->SetTrigger("TriOpen");
    engine::log::Info("dialog {} opened", box->name());
}

}  // namespace qv
