#pragma once
// Where the running game keeps its files.

#include <filesystem>

namespace engine {

struct AppPaths final {
    // The persistent data folder: profile, preference store, settings, log, table overrides.
    std::filesystem::path dataDir;
    // The read-only data shipped with the game (tables, texts, layouts, tuning).
    std::filesystem::path assetsDir;
};

}  // namespace engine
