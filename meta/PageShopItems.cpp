/*
 * Opening the shop records the request, swaps the shop container for the main one, switches the
 * music and, after a game over, resets the run page.
 */
#include "meta/PageShopItems.h"

#include "screens/PageMainGame.h"
#include "screens/SoundManager.h"
#include "state/Modules.h"

#include "engine/core/Log.h"

namespace qv {

void PageShopItems::CallStart(const int indexTab) {
    ++starts;
    startTab = indexTab;
    engine::log::Info("shop page (tab {}) has no look yet: back to the main page", indexTab);
    if (engine::GameObject* shop = Modules::containShopItem.Get()) shop->SetActive(false);
    if (engine::GameObject* main = Modules::containMainGame.Get()) main->SetActive(true);
    if (SoundManager* music = SoundManager::Instance()) music->PlayBgm(false);
    // In any other state the work ends with the page change and the music.
    if (Modules::statusGame != StatusGame::over) return;
    if (PageMainGame* page = PageMainGame::FindRunPage()) page->ResetGame(true, 0);
}

}  // namespace qv
