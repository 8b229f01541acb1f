#pragma once
// A world holding a GameDatabase, and a copy of the packaged assets that a test may damage.

#include "state/GameDatabase.h"

#include "engine/core/World.h"
#include "tests/support/TempFolder.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace qv::test {

inline std::filesystem::path PackagedAssets() { return std::filesystem::path(QV_SOURCE_DIR) / "assets"; }

class GameDatabaseFixture {
public:
    GameDatabaseFixture() {
        std::filesystem::copy(PackagedAssets(), assets, std::filesystem::copy_options::recursive);
        std::filesystem::create_directories(data / "json");
        world.paths().assetsDir = assets;
        world.paths().dataDir = data;
        database = &world.CreateObject("GameDatabase").AddComponent<qv::GameDatabase>();
    }

    // Replaces the packaged file assets/<relative>.
    void WritePackaged(const std::string& relative, std::string_view text) const { WriteFile(assets / relative, text); }
    // Plants an override <data>/json/<name>.json.
    void WriteOverride(const std::string& name, std::string_view text) const {
        WriteFile(data / "json" / (name + ".json"), text);
    }

    TempFolder folder;
    std::filesystem::path assets = folder / "assets";
    std::filesystem::path data = folder / "data";
    engine::World world;
    qv::GameDatabase* database = nullptr;
};

}  // namespace qv::test
