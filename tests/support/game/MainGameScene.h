#pragma once
// The main scene "MainGame" as the game reaches it, for tests and benchmarks: the data tables, the
// segment and pickup pools built as the loading scene builds them, then the scene loaded and its
// Starts run, so the track is laid, the hero made in the cloth in use and the HUD's references
// handed to Modules. And the run start that the page's play button gives.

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
    // What the page's play button does for the run: the run HUD in place of the menu, the game
    // in play, the hero and the chaser starting to run.
    static void StartRun(PageMainGame& page);
};

}  // namespace qv::test
