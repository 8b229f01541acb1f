#pragma once
// Where the running game keeps its files.

#include <filesystem>

namespace engine {

struct AppPaths final {
    // The persistent data folder: profile, preference store, settings, log, table overrides.
    std::filesystem::path dataDir;
    // The read-only data shipped with the game (tables, texts, layouts, tuning).
    std::filesystem::path assetsDir;
    // What the build generates from the assets: sprites/<name>.png and sounds/<name>.wav, each
    // folder with its index.json (see ApplicationRunner::FindGeneratedDir).
    std::filesystem::path generatedDir;
};

}  // namespace engine
