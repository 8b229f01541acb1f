// The game executable: parses the command line and starts the loop.
#include "content/GameScenes.h"
#include "state/GameDatabase.h"

#include "engine/core/ApplicationRunner.h"
#include "engine/core/CommandLine.h"
#include "engine/core/HeadlessFrontEnd.h"
#include "engine/core/Log.h"
#include "engine/render/gl/SdlFrontEnd.h"
#include "engine/ui/UiRectsDump.h"

#include <filesystem>
#include <iostream>
#include <system_error>
#include <variant>

namespace {
// The /proc link gives the binary's real location whatever the working directory or the way it was
// launched; if it cannot be read, argv[0] is used as given, and a null argv0 becomes an empty
// path.
std::filesystem::path ExecutablePath(const char* argv0) {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path(argv0 ? argv0 : "") : self;
}

// Without its packaged tables the game would start on empty data and rebuild the stored profile
// from it, so it stops before the store is opened.
bool HasTables(const engine::LaunchOptions& options, const std::filesystem::path& executable) {
    // An explicit assets folder wins, but value_or evaluates its argument first, so the search
    // runs either way. If neither gives a folder, the path is empty and goes into the check as
    // such.
    const std::filesystem::path assets =
        options.assetsDir.value_or(engine::ApplicationRunner::FindAssetsDir(executable, QV_SOURCE_DIR).value_or(""));
    if (qv::GameDatabase::HasPackagedTables(assets)) return true;
    std::cerr << "quil-vantor: no data tables in the assets folder \"" << assets.string()
              << "\" (expected json/<table>.json); pass --assets-dir with the game's assets\n";
    return false;
}

// The game's set-up: its platform, its scenes, and the loading scene first.
void SetUpGame(engine::World& world) { qv::GameScenes::SetUp(world); }
}  // namespace

int main(int argc, char** argv) {
    engine::log::ReportFatalErrors();
    auto parsed = engine::CommandLine::Parse(argc, argv);
    // Leaving here on the error string is what lets the std::get below succeed. Exit codes: 2 for
    // a bad command line, 1 for missing tables, 0 after help.
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        std::cerr << "quil-vantor: " << *error << "\n" << engine::CommandLine::Usage();
        return 2;
    }
    const auto options = std::get<engine::LaunchOptions>(parsed);
    // Answered before the table check, so the usage text prints even without assets.
    if (options.help) {
        std::cout << engine::CommandLine::Usage();
        return 0;
    }
    const auto executable = ExecutablePath(argc > 0 ? argv[0] : nullptr);
    if (!HasTables(options, executable)) return 1;
    // The captured references stay valid because both locals are declared before the runner and
    // outlive it. The generated folder and the optional dump service are in place before the
    // scenes are set up.
    engine::ApplicationRunner runner(options, [&executable, &options](engine::World& world) {
        world.paths().generatedDir = engine::ApplicationRunner::FindGeneratedDir(executable, QV_GENERATED_DIR);
        if (options.uiRects) world.AddService<engine::UiRectsDump>(*options.uiRects);
        SetUpGame(world);
    });
    if (options.headless) {
        engine::HeadlessFrontEnd frontEnd(*options.frames);
        return runner.Run(frontEnd, executable, QV_SOURCE_DIR);
    }
    engine::gl::SdlFrontEndOptions windowOptions;
    windowOptions.frames = options.frames;
    windowOptions.screenshot = options.screenshot;
    // Declared after the runner, so the window is destroyed first.
    engine::gl::SdlFrontEnd window(windowOptions);
    return runner.Run(window, executable, QV_SOURCE_DIR);
}
