#pragma once
// Starts the game: settles its folders (creating the data folder, opening the log file there),
// seeds the world's random source (LaunchOptions::seed, else the system's entropy), lets the game
// set up its world (register scenes, add services, load the first scene), then runs the frames
// through a front end until it or the game stops. The end raises the app's pause (if the front
// end has not) and lets work that holds the exit finish for up to kExitHoldSeconds. Web
// requests still running then (those the last pause hooks started) get
// WebService::kShutdownGraceSeconds to end before the front end closes.
// The executable only parses its command line and hands the options here.

#include "engine/core/FrontEnd.h"
#include "engine/core/LaunchOptions.h"
#include "engine/core/World.h"

#include <filesystem>
#include <functional>
#include <optional>

namespace engine {

class ApplicationRunner final {
public:
    // After the loop, how long frames go on while the world's exit is held (World::HoldExit),
    // and the length of each such frame.
    static constexpr double kExitHoldSeconds = 3.0;
    static constexpr int kExitHoldFrameMs = 10;

    // Called once, after the folders are known and before the first frame.
    using GameSetup = std::function<void(World&)>;

    ApplicationRunner(LaunchOptions options, GameSetup setup);

    // Runs to the end; returns the process exit code (0 after a clean run, 1 when the data folder
    // cannot be made or the front end cannot open).
    int Run(FrontEnd& frontEnd, const std::filesystem::path& executable = {},
            const std::filesystem::path& sourceTreeHint = {});

    World& world() { return gameWorld; }

    // $XDG_DATA_HOME/quil-vantor when XDG_DATA_HOME is an absolute path, else
    // $HOME/.local/share/quil-vantor, else ./quil-vantor-data.
    static std::filesystem::path DefaultDataDir();
    // The assets folder for an executable at `executable`: an installed share/quil-vantor/assets
    // beside its bin folder, else the assets/ of the source tree it was built in (found by walking
    // up from the executable to a folder holding both assets/ and CMakeLists.txt, or from
    // `sourceTreeHint`). Null when there is none.
    static std::optional<std::filesystem::path> FindAssetsDir(const std::filesystem::path& executable,
                                                              const std::filesystem::path& sourceTreeHint = {});

    // The generated sprites and sounds for an executable at `executable`: an installed
    // share/quil-vantor/generated beside its bin folder, else `buildTreeDefault` (the build tree's
    // folder, known when the game was compiled).
    static std::filesystem::path FindGeneratedDir(const std::filesystem::path& executable,
                                                  const std::filesystem::path& buildTreeDefault);

private:
    // Steps frames while the exit is held, for at most kExitHoldSeconds.
    void FinishHeldWork();
    bool SettleFolders(const std::filesystem::path& executable, const std::filesystem::path& sourceTreeHint);

    LaunchOptions options;
    GameSetup setup;
    World gameWorld;
};

}  // namespace engine
