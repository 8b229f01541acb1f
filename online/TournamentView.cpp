/*
 * Leads off the tournament page, either into a ranked run or back to the main page. Both ways hide
 * this page and show the main game through ShowMainGame, then work on the shared state in Modules
 * and on the run page, if one is found. CallStart takes the same way back as the back button,
 * without its sound.
 */
#include "online/TournamentView.h"

#include "run/CurvedController.h"
#include "screens/PageMainGame.h"
#include "state/Modules.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"

namespace qv {

namespace {

void ShowMainGame() {
    if (engine::GameObject* main = Modules::containMainGame.Get()) main->SetActive(true);
    if (const engine::GameObject* main = Modules::containMainGame.Get()) engine::log::Info("page {} opened", main->name());
}

}  // namespace

void TournamentView::OnClickEnterForest(const bool tryHero) {
    gameObject().SetActive(false);
    ShowMainGame();
    // Set before the preparations at the end, where SetPassScoreList reads it.
    Modules::gameType = GameType::Rank;
    if (CurvedController* curved = CurvedController::Instance()) curved->SetForestCurved();
    PageMainGame* page = PageMainGame::FindRunPage();
    // A reset would undo the trial hero the caller has set up, so tryHero skips it.
    if (page && !tryHero) page->ResetGame(false, 0);
    if (page) {
        if (TerrainController* terrain = page->terrainController.Get()) terrain->EnterForest();
    }
    Modules::beFreeReBorn = true;
    Modules::PlayAudioClipFree(Modules::audioPoStart, false);
    // Without a run page the switch of pages, the game type, the free revive and the sound have
    // already taken effect; only the steps on the page and the hiding of the menus are left out.
    if (!page) {
        engine::log::Warn("ranked run asked for without the main page under CamContent");
        return;
    }
    if (auto* animator = page->gameObject().GetComponent<engine::Animator>()) animator->SetTrigger("TriPlay");
    if (engine::GameObject* menu = page->containUIMenu.Get()) menu->SetActive(false);
    if (engine::GameObject* top = Modules::containTopMenu.Get()) top->SetActive(false);
    page->SetHeroSkill();
    page->SetSkisSkill();
    page->SetPassScoreList(Modules::gameType);
}

void TournamentView::OnClickBack() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    BackToMainPage();
}

void TournamentView::CallStart(const int indexTab) {
    engine::log::Info("tournament page (tab {}) has no look yet: back to the main page", indexTab);
    BackToMainPage();
}

void TournamentView::BackToMainPage() {
    gameObject().SetActive(false);
    ShowMainGame();
    // Only a finished game needs the bend and the page reset; in other states showing the main
    // page is enough.
    if (Modules::statusGame != StatusGame::over) return;
    if (CurvedController* curved = CurvedController::Instance()) curved->ResetCurved();
    if (PageMainGame* page = PageMainGame::FindRunPage()) page->ResetGame(true, 0);
}

}  // namespace qv
