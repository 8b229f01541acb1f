#pragma once
// ResultPages: the pages and boxes that end a run and leave the menu, each built from its layout
// file under the page root that Modules holds (see assets/README.md, "Page layouts"):
// - ui/game_over.json under containGameOver, wiring its GameOverManager (the root's animator
//   plays the opening clip animation/game_over.json with the events SetScore, SetCoin,
//   ShowClaimBtn and FadeInOver);
// - ui/high_score.json under containHighScore, wiring the PageHighScore of its "MainCamera",
//   which also gets the page's own camera: it looks at the stage far beside the track where the
//   page's hero walks in, and its clear colour is the page's backdrop;
// - ui/quit_box.json under containTopMenu, wiring the top bar's quit box.
// The reward pop-up and the free hero try offer the results page opens get their components on
// their roots (containGetItem, containHeroActive).
//
// Call after the main page's HUD and the page components are in place (GameScenes).

#include "engine/core/World.h"

namespace qv {

class PageMainGame;

class ResultPages final {
public:
    static void Build(engine::World& world, const PageMainGame& page);
};

}  // namespace qv
