#pragma once
// The whole game in a window, for a test: the real executable started under an Xvfb of the
// test's own (its own display, found free; gone with the harness), on a fresh data folder (that a
// test may prepare before the start), with --ui-rects so that widgets are found by object path,
// and with a recording `xdg-open` first on PATH, so that a link the game opens is written down
// and no browser starts. The test waits on the game's log lines (state and page changes are
// logged at info level), never on the clock; clicks widgets by path and presses keys (xdotool);
// moves the keyboard focus away and back (the app's pause and resume); and grabs the window's
// pixels.
//
//     WindowHarness harness;
//     ASSERT_TRUE(harness.Start({.executable = QV_GAME_EXECUTABLE}, error)) << error;
//     ASSERT_TRUE(harness.WaitForLog("game state over -> menu")) << harness.Output();
//     ASSERT_TRUE(harness.Click("MainGame/CanvasMainGame/ContainUIMenu/ButtonPlay"));
//
// Waits are in order: each log wait looks only at lines after the previous match.

#include "tests/support/TempFolder.h"
#include "tests/engine/render/gl/XvfbServer.h"
#include "tests/support/window/GameProcess.h"
#include "tests/support/window/UiRects.h"
#include "tests/support/window/XDisplay.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::test {

class WindowHarness final {
public:
    // Long enough for a sanitizer build to build the track pool on a software renderer.
    static constexpr std::chrono::seconds kDefaultWait{120};

    struct Options final {
        std::filesystem::path executable;
        // Called with the fresh data folder before the game starts (settings.json, table
        // overrides, a stored profile).
        std::function<void(const std::filesystem::path& dataDir)> prepare = {};
        std::uint64_t seed = 1;
        std::vector<std::string> extraArguments = {};
        // Off: settings.json gets "ads.network": "none" (unless `prepare` wrote its own), so a
        // video offer answers at once and no stand-in ad freezes the flow of a test.
        bool ads = false;
    };

    WindowHarness() = default;
    ~WindowHarness();
    WindowHarness(const WindowHarness&) = delete;
    WindowHarness& operator=(const WindowHarness&) = delete;

    // Starts Xvfb and the game and waits until its window is open; `error` says why not.
    bool Start(const Options& options, std::string& error);

    // The next log line after the previous match that contains `fragment`; none on time-out.
    std::optional<std::string> WaitForLog(std::string_view fragment, std::chrono::milliseconds timeout = kDefaultWait);
    // The game's output so far, for failure messages.
    std::string Output() const { return game.Output(); }

    // The ui-rects file as it is now.
    std::optional<UiRects> Rects() const;
    // Waits until the file lists `path` as reachable (nothing drawn over its centre).
    std::optional<UiWidget> WaitForWidget(std::string_view path, std::chrono::milliseconds timeout = kDefaultWait);
    // Waits for the first reachable widget whose path starts with `prefix`.
    std::optional<UiWidget> WaitForWidgetBelow(std::string_view prefix, std::chrono::milliseconds timeout = kDefaultWait);

    // A left click at the centre of the widget at `path`, once it is reachable; false (with the
    // reason in `error`) when it never was or xdotool failed.
    bool Click(std::string_view path, std::string& error);
    bool ClickAt(int x, int y, std::string& error);
    // Presses and releases a key by its X name ("Escape", "Left", "space") with the focus on the
    // game's window.
    bool PressKey(std::string_view keyName, std::string& error);

    // The keyboard focus to a small window of the harness's own (the game gets focus-lost, its
    // pause) and back to the game's window (focus-gained, its resume).
    void TakeFocusAway();
    void GiveFocusBack();

    // The game window's pixels as they are shown now, top row first.
    std::optional<engine::gl::PixelImage> Screenshot() const;

    // The arguments of every xdg-open call the game made, one line per call.
    std::vector<std::string> OpenedLinks() const;

    const std::filesystem::path& dataDir() const { return dataFolder; }
    const std::filesystem::path& uiRectsFile() const { return rectsFile; }
    GameProcess& process() { return game; }
    XDisplay::WindowId window() const { return gameWindow; }
    // Closes the game's window as a player would and waits for the game to end; its exit status
    // as waitpid gives it, none when it did not end in time.
    std::optional<int> CloseWindow(std::chrono::milliseconds timeout = kDefaultWait);
    // Ends the game (SIGTERM); its exit status as waitpid gives it.
    std::optional<int> Stop() { return game.Stop(); }

private:
    bool WriteRecordingXdgOpen(std::string& error) const;
    std::optional<UiWidget> WaitForRects(const std::function<const UiWidget*(const UiRects&)>& pick,
                                         std::chrono::milliseconds timeout);

    // Declared first so that it goes last: the game and the X connection need the server.
    XvfbServer xvfb;
    TempFolder folder;
    std::filesystem::path dataFolder;
    std::filesystem::path rectsFile;
    std::filesystem::path linksFile;
    int rectsWatch = -1;  // inotify descriptor watching the folder of the ui-rects file
    std::unique_ptr<XDisplay> display;
    GameProcess game;
    XDisplay::WindowId gameWindow = 0;
    std::size_t logCursor = 0;
};

}  // namespace qv::test
