#pragma once
// The season tournament page, on the page root Modules::containTournament. What is built: the
// two ways off the page, into a ranked run and back to the main page. The board, its cache, the
// tabs and the milestones come with the online pages.

#include "engine/core/World.h"

namespace qv {

class TournamentView final : public engine::ComponentOf<TournamentView> {
public:
    // Starts a ranked run: page hidden, main page shown, gameType Rank, forest bend, main page
    // back to the menu state unless tryHero (a trial hero set up by the caller stays), track on
    // the forest branch, a free first revive, start sound and "TriPlay", menu and top bar
    // hidden, then the run preparations.
    void OnClickEnterForest(bool tryHero);
    // Back to the main page; after a game over also the main-road bend and the menu state with
    // the pop-up queue.
    void OnClickBack();
    // Opens the page on a tab (0 rank list, 2 milestones). The board has no look yet, so the
    // page says so in the log and goes back to the main page at once, as OnClickBack does.
    void CallStart(int indexTab);

private:
    void BackToMainPage();
};

}  // namespace qv
