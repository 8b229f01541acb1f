#pragma once
// GameScenes: the game's two scenes and its start-up.
//
// "Loading": the data tables, the resource holder and the menu music player SoundManager (kept
// across scene loads), the track pools, the progress bar with its "Loading" text and
// LoadController, and LoadDataGame, whose creation runs the process's start-up (launch count,
// tables, profile, login).
// "MainGame": the root "MainGame" (Modules::containMainGame) with its child "CamContent" holding the
// camera rig, whose main camera "MainCamera" carries the track stream, the follow camera, the
// balloon fog and the main page (PageMainGame); the chaser; the HUD, dialogs and page roots of
// content/MainGameHud, with the components of the page roots it leaves bare (TopMenuPannel on
// "ContainTopMenuCamera" of the top bar, PageShopItems on "MainCamera" of the shop, SevenDayManager
// and TournamentView on their roots); the single instances MissionManager, GuideManager and
// MobileNotificationController (and SoundManager when the loading scene did not make it). The
// page's creation hands the scene's references to Modules, and its Start draws the day's missions,
// starts the menu music, lays the track and makes the hero in the cloth in use.
//
// SetUp is the executable's set-up: the platform bound to the game, the links rebuilt from the
// settings, both scenes registered and "Loading" loaded.

#include "engine/core/World.h"

namespace qv {

class CameraController;

class GameScenes final {
public:
    static constexpr const char* kLoadingScene = "Loading";
    static constexpr const char* kMainScene = "MainGame";

    static void BuildLoadingScene(engine::World& world);
    static void BuildMainGameScene(engine::World& world);
    // The main-page root of that scene as a root object: "MainGame", its child "CamContent" and
    // the camera rig under it; returns the main camera's follow camera, whose object is the one
    // that carries the main page.
    static CameraController& BuildMainRoot(engine::World& world);
    // Registers both scenes (the assets folder is the world's).
    static void Register(engine::World& world);
    // The executable's start-up: platform on the world's data folder, scenes, then "Loading".
    static void SetUp(engine::World& world);
};

}  // namespace qv
