/*
 * Brings the top menu bar back whenever the main page is enabled.
 */
#include "screens/PageMainGame.h"

#include "state/Modules.h"

namespace qv {

void PageMainGame::OnEnable() {
    if (engine::GameObject* topMenu = Modules::containTopMenu.Get()) topMenu->SetActive(true);
}

}  // namespace qv
