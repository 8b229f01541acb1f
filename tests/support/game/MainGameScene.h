#pragma once
// The main scene "MainGame" as the game reaches it, for tests and benchmarks: the data tables, the
// segment and pickup pools built as the loading scene builds them, then the scene loaded and its
// Starts run, so the track is laid, the hero made in the cloth in use and the HUD's references
// handed to Modules. And the run start that the page's play button gives.
//
// For a fixture that needs only the main page in place, its root alone in the same shape: root
// "MainGame", child "CamContent", the camera rig, and the page on the main camera "MainCamera".

#include "tests/support/FrameDriver.h"

#include <filesystem>
#include <string>

namespace qv {
class PageMainGame;
}

namespace qv::test {

class MainGameScene final {
public:
    static constexpr double kStep = 0.02;  // one physics step per frame

    // Builds the scene into the driver's world; the page, or null with `problem` saying what is
    // missing.
    static PageMainGame* Build(FrameDriver& driver, const std::filesystem::path& assetsDir, std::string& problem);
    // The page's Play (ClickPlayGame), then frames of kStep until the start animation and the
    // walk-in have passed and the game is in play (the run HUD shown, hero and chaser running).
    static void StartRun(PageMainGame& page);
    static constexpr int kStartFramesAtMost = 500;

    // The main-page root as the scene builds it (GameScenes::BuildMainRoot), with the page on the
    // main camera and its follow camera set, handed to Modules (containMainGame, cameraController).
    // No track, HUD or chaser: the fixture adds what it needs. The world reads the camera's tuning
    // and animation from `assetsDir`.
    static PageMainGame& BuildMainRoot(engine::World& world, const std::filesystem::path& assetsDir);
};

}  // namespace qv::test
