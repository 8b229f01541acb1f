// The game executable: parses the command line and starts the loop.
#include "engine/core/ApplicationRunner.h"
#include "engine/core/CommandLine.h"
#include "engine/core/HeadlessFrontEnd.h"

#include <filesystem>
#include <iostream>
#include <system_error>
#include <variant>

namespace {
std::filesystem::path ExecutablePath(const char* argv0) {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path(argv0 ? argv0 : "") : self;
}

// The game's set-up (registering its scenes and services, loading the first scene) goes here once
// the game library provides it; until then the world runs empty.
void SetUpGame(engine::World&) {}
}  // namespace

int main(int argc, char** argv) {
    auto parsed = engine::CommandLine::Parse(argc, argv);
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        std::cerr << "quil-vantor: " << *error << "\n" << engine::CommandLine::Usage();
        return 2;
    }
    const auto options = std::get<engine::LaunchOptions>(parsed);
    if (options.help) {
        std::cout << engine::CommandLine::Usage();
        return 0;
    }
    if (!options.headless) {
        std::cerr << "quil-vantor: the window front end is not built yet; run with --headless --frames N\n";
        return 1;
    }
    engine::HeadlessFrontEnd frontEnd(*options.frames);
    engine::ApplicationRunner runner(options, SetUpGame);
    return runner.Run(frontEnd, ExecutablePath(argc > 0 ? argv[0] : nullptr), QV_SOURCE_DIR);
}
