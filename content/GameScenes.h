#pragma once
// GameScenes: the game's two scenes and its start-up.
//
// "Loading": the data tables and the resource holder (both kept across scene loads), the track
// pools, the progress bar with its "Loading" text and LoadController, and LoadDataGame, whose
// creation runs the process's start-up (launch count, tables, profile, login).
// "MainGame": the camera rig with the track on its main camera, the chaser and the hero in the
// cloth the profile wears (the first of the catalogue when that cloth has no model).
//
// SetUp is the executable's set-up: the platform bound to the game, the links rebuilt from the
// settings, both scenes registered and "Loading" loaded.

#include "engine/core/World.h"

namespace qv {

class GameScenes final {
public:
    static constexpr const char* kLoadingScene = "Loading";
    static constexpr const char* kMainScene = "MainGame";

    static void BuildLoadingScene(engine::World& world);
    static void BuildMainGameScene(engine::World& world);
    // Registers both scenes (the assets folder is the world's).
    static void Register(engine::World& world);
    // The executable's start-up: platform on the world's data folder, scenes, then "Loading".
    static void SetUp(engine::World& world);
};

}  // namespace qv
