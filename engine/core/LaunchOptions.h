#pragma once
// What the game executable was asked to do on its command line (see CommandLine).

#include <cstdint>
#include <filesystem>
#include <optional>

namespace engine {

struct LaunchOptions final {
    // Profile, settings and log; default: the XDG data folder (ApplicationRunner::DefaultDataDir).
    std::optional<std::filesystem::path> dataDir;
    // The shipped data; default: found from the executable's place (ApplicationRunner::FindAssetsDir).
    std::optional<std::filesystem::path> assetsDir;
    // No window and no sound device: frames of 1/60 s of simulated time, as fast as possible.
    bool headless = false;
    // Frames to run before quitting; none: until the game or the player quits.
    std::optional<std::int64_t> frames;
    // In the window: write the last frame shown as a PNG here when the loop ends.
    std::optional<std::filesystem::path> screenshot;
    // The seed of the world's random source; none: one drawn from the system's entropy, so that
    // launches and installs differ. Given to repeat a launch's draws.
    std::optional<std::uint64_t> seed;
    // Diagnostic: keep the screen rectangles of the active interactable widgets in this file
    // (see engine/ui/UiRectsDump), so that a test finds a widget by its object path.
    std::optional<std::filesystem::path> uiRects;
    bool help = false;
};

}  // namespace engine
