#include "tests/support/window/WindowHarness.h"

#include "tests/support/window/Xdotool.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace qv::test {

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Writes the arguments of each call as one line to the file named by QV_XDG_OPEN_LOG.
constexpr std::string_view kRecordingXdgOpen =
    "#!/bin/sh\n"
    "# Stands in for xdg-open in window tests: no browser starts; the call is written down.\n"
    "printf '%s\\n' \"$*\" >> \"$QV_XDG_OPEN_LOG\"\n";

// Clamped at zero because poll takes a negative timeout as waiting without end.
std::chrono::milliseconds Left(Clock::time_point deadline) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::max(deadline - Clock::now(), Clock::duration::zero()));
}

// Waits for an inotify event on `fd` (or the deadline) and drains what came.
void WaitForChange(int fd, Clock::time_point deadline) {
    pollfd waitFor{fd, POLLIN, 0};
    if (poll(&waitFor, 1, static_cast<int>(Left(deadline).count())) <= 0) return;
    alignas(inotify_event) char buffer[4096];
    // The descriptor is non-blocking, so read fails once the queue is empty and the loop ends.
    // Events left behind would make the next poll return at once.
    while (read(fd, buffer, sizeof(buffer)) > 0) {
    }
}

// Adds "ads.network": "none" to the settings file, keeping what a test wrote there (its own
// "ads.network" included).
void TurnAdsOff(const fs::path& settingsFile) {
    nlohmann::json settings = nlohmann::json::object();
    if (std::ifstream in(settingsFile); in) {
        settings = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
        if (!settings.is_object()) return;  // a test's deliberately damaged file stays as it is
    }
    // The key is one top-level name with a dot in it, not a nested object.
    if (settings.contains("ads.network")) return;
    settings["ads.network"] = "none";
    std::ofstream(settingsFile) << settings.dump();
}

}  // namespace

// The game is stopped first, while the display server and the folder still exist, and with the
// longer default grace of Stop (10 seconds, against 5 in the destructor of GameProcess).
WindowHarness::~WindowHarness() {
    game.Stop();
    if (rectsWatch >= 0) close(rectsWatch);
}

bool WindowHarness::Start(const Options& options, std::string& error) {
    if (!xvfb.Start(error)) return false;
    dataFolder = folder / "data";
    rectsFile = folder / "rects" / "ui-rects.json";
    linksFile = folder / "xdg-open.calls";
    fs::create_directories(dataFolder);
    fs::create_directories(rectsFile.parent_path());
    fs::create_directories(folder / "bin");
    if (!WriteRecordingXdgOpen(error)) return false;
    // The watch is in place before the game starts, so its first write is not missed. It is on the
    // folder because the file does not exist yet; the two events cover a file renamed into place
    // and one written directly.
    rectsWatch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (rectsWatch < 0 || inotify_add_watch(rectsWatch, rectsFile.parent_path().c_str(), IN_MOVED_TO | IN_CLOSE_WRITE) < 0) {
        error = std::string("inotify: ") + std::strerror(errno);
        return false;
    }
    // Runs before TurnAdsOff, which has to see the settings a test wrote.
    if (options.prepare) options.prepare(dataFolder);
    if (!options.ads) TurnAdsOff(dataFolder / "settings.json");

    std::vector<std::string> argv{options.executable.string(), "--data-dir", dataFolder.string(), "--ui-rects",
                                  rectsFile.string(), "--seed", std::to_string(options.seed)};
    argv.insert(argv.end(), options.extraArguments.begin(), options.extraArguments.end());
    // The harness's bin folder goes in front of this value, so its xdg-open is found before an
    // installed one.
    const char* path = std::getenv("PATH");
    const GameProcess::Environment environment{
        {"DISPLAY", xvfb.display()},
        {"SDL_VIDEODRIVER", "x11"},
        {"PATH", (folder / "bin").string() + ":" + (path ? path : "/usr/bin:/bin")},
        {"QV_XDG_OPEN_LOG", linksFile.string()},
        // Nothing of the game's escapes into the test user's own folders.
        {"XDG_DATA_HOME", (folder / "xdg").string()},
        // The system's X11 and GL libraries keep allocations at exit.
        {"ASAN_OPTIONS", "detect_leaks=0:abort_on_error=1"},
    };
    if (!game.Start(argv, environment, error)) return false;
    // This match moves the log cursor: later calls of WaitForLog do not see the lines up to
    // "window open".
    if (!WaitForLog("window open")) {
        error = "the game's window did not open:\n" + game.Output();
        return false;
    }
    display = XDisplay::Open(xvfb.display(), error);
    if (!display) return false;
    gameWindow = display->FindWindowOfProcess(game.pid());
    if (gameWindow == 0) {
        error = "no window of the game's process on " + xvfb.display();
        return false;
    }
    // With no window manager nothing gives the new window the focus; a player's desktop would.
    GiveFocusBack();
    return true;
}

bool WindowHarness::WriteRecordingXdgOpen(std::string& error) const {
    const fs::path script = folder / "bin" / "xdg-open";
    std::ofstream(script) << kRecordingXdgOpen;
    std::error_code ec;
    fs::permissions(script, fs::perms::owner_all, fs::perm_options::replace, ec);
    // A script that could not be created is reported here too, as setting permissions fails on a
    // missing file.
    if (ec) error = "the recording xdg-open cannot be made executable: " + ec.message();
    return !ec;
}

std::optional<std::string> WindowHarness::WaitForLog(std::string_view fragment, std::chrono::milliseconds timeout) {
    const auto found = game.WaitForLine(fragment, timeout, logCursor);
    if (!found) return std::nullopt;
    // A match at index 7 makes the next wait start at 8. A failed wait leaves the cursor alone, so
    // the lines it looked at can still be matched.
    logCursor = *found + 1;
    return game.Line(*found);
}

std::optional<UiRects> WindowHarness::Rects() const { return UiRects::Read(rectsFile); }

std::optional<UiWidget> WindowHarness::WaitForRects(const std::function<const UiWidget*(const UiRects&)>& pick,
                                                    std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        if (const auto rects = Rects()) {
            // Copied out, because the pointer leads into `rects`, which is gone after this round.
            if (const UiWidget* widget = pick(*rects)) return *widget;
        }
        if (Clock::now() >= deadline || !game.Running()) return std::nullopt;
        // A write that lands between the read above and this call is still queued, so poll returns
        // at once and the file is read again.
        WaitForChange(rectsWatch, deadline);
    }
}

// A widget that is listed but not reachable counts as not there yet, and the wait goes on.
std::optional<UiWidget> WindowHarness::WaitForWidget(std::string_view path, std::chrono::milliseconds timeout) {
    return WaitForRects(
        [path](const UiRects& rects) -> const UiWidget* {
            const UiWidget* w = rects.Find(path);
            return w && w->reachable ? w : nullptr;
        },
        timeout);
}

std::optional<UiWidget> WindowHarness::WaitForWidgetBelow(std::string_view prefix, std::chrono::milliseconds timeout) {
    return WaitForRects(
        [prefix](const UiRects& rects) -> const UiWidget* {
            for (const UiWidget* w : rects.Below(prefix)) {
                if (w->reachable) return w;
            }
            return nullptr;
        },
        timeout);
}

bool WindowHarness::ClickAt(int x, int y, std::string& error) {
    return Xdotool::Click(gameWindow, x, y, error);
}

bool WindowHarness::Click(std::string_view path, std::string& error) {
    const auto widget = WaitForWidget(path);
    if (!widget) {
        error = "no reachable widget " + std::string(path) + " in " + rectsFile.string();
        return false;
    }
    // The centre uses whole-number division: left 100 and width 51 give x = 125.
    return ClickAt(widget->centreX(), widget->centreY(), error);
}

bool WindowHarness::PressKey(std::string_view keyName, std::string& error) {
    // Key is given no window, so the focus decides who gets the press. This also undoes an earlier
    // TakeFocusAway.
    GiveFocusBack();
    return Xdotool::Key(keyName, error);
}

void WindowHarness::TakeFocusAway() {
    if (display) display->Focus(display->Decoy());
}

void WindowHarness::GiveFocusBack() {
    if (display && gameWindow != 0) display->Focus(gameWindow);
}

// The close request is skipped when Start found no window; the wait for the exit still runs.
std::optional<int> WindowHarness::CloseWindow(std::chrono::milliseconds timeout) {
    if (display && gameWindow != 0) display->RequestClose(gameWindow);
    return game.WaitForExit(timeout);
}

std::optional<engine::gl::PixelImage> WindowHarness::Screenshot() const {
    if (!display || gameWindow == 0) return std::nullopt;
    return display->Grab(gameWindow);
}

std::vector<std::string> WindowHarness::OpenedLinks() const {
    std::vector<std::string> links;
    // With no link opened the file does not exist, the loop reads nothing and the list is empty.
    std::ifstream in(linksFile);
    for (std::string line; std::getline(in, line);) links.push_back(line);
    return links;
}

}  // namespace qv::test
