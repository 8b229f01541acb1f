#pragma once
// MainGameHud: the main scene's page roots, run HUD, dialogs and effects, built from the layout
// file ui/main_game_hud.json (see assets/README.md, "Page layouts"): the objects, children,
// animators and components that the run and the pages reach through the main page (and, once the
// page is created, through Modules), and the page's fields that point at them.
//
// Under `mainRoot` (Modules::containMainGame): the canvas "CanvasMainGame" with the menu layer,
// the run HUD (coin, score, multiplier texts, the next-player banner, the hoverboard badge), the
// containers of the timer cards, consumable buttons and score pop-ups, the tutorial panel (children
// "TextGuide", "ArrowGuide", "IconItemBuy"), the mission and letter panels, the bonus and banner
// panels, the full-screen effects (animators of animation/bg_effect.json: "TriOpen" leads to
// "BGEffectBonusRoadShow", "TriClose" hides them), the revive box (MessageSaveMe) and the other
// dialogs (animation/dialog.json); the inactive "Templates" of the timer cards, the score pop-up
// and the consumable button (children "Icon", "Number", "IconLock"); and the particle systems.
// The other page roots are hidden scene roots; "HighScore" has a child "MainCamera" with
// PageHighScore, "GameOver" carries GameOverManager, "ForestOver" ForestOverManager, "Notice"
// NoticeController.
//
// The worn item models come from `catalogueRoot` (its "Templates" children) when given.
// Modules::listIconItem is filled from scene/resources.json when still empty.

#include "engine/core/World.h"

namespace qv {

class PageMainGame;

class MainGameHud final {
public:
    static constexpr const char* kLayoutFile = "ui/main_game_hud.json";

    static void Build(engine::World& world, engine::GameObject& mainRoot, PageMainGame& page,
                      const engine::GameObject* catalogueRoot);
};

}  // namespace qv
