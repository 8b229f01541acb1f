#pragma once
// TrackContent: puts the run's track into the game's scenes as the editor had it.
//
// BuildPools (loading scene): the segment templates and pool (Modules::poolTerrains, build not yet
// started: the loading scene calls CallStart and polls GetPercent) and the pickup pool object
// (Modules::poolOthers); both survive scene loads.
//
// AddToMainScene (main scene): the track stream on the main camera (Modules::terrainController)
// and the curved-world controller with its bend on an object of its own, tuned from run.json.

#include "engine/core/World.h"

#include <filesystem>

namespace qv {

class CurvedController;
class TerrainController;

class TrackContent final {
public:
    static void BuildPools(engine::World& world, const std::filesystem::path& assetsDir);
    static TerrainController& AddToMainScene(engine::World& world, engine::GameObject& mainCamera,
                                             const std::filesystem::path& assetsDir);
};

}  // namespace qv
