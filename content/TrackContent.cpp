/*
 * Loads the track's data from the assets folder, builds the pools and main-scene controllers from
 * it, and publishes them through the static pointers in Modules, where other code can reach them.
 */
#include "content/TrackContent.h"

#include "content/OthersPoolBuilder.h"
#include "content/RunTuning.h"
#include "content/SegmentLibrary.h"
#include "content/TrackPoolBuilder.h"

#include "run/CreatePoolTerrains.h"
#include "run/CurvedController.h"
#include "run/HighItemsController.h"
#include "run/TerrainController.h"
#include "state/Modules.h"

#include "engine/render/CurvedWorldController.h"

namespace qv {

void TrackContent::BuildPools(engine::World& world, const std::filesystem::path& assetsDir) {
    // A local is enough here, as the template builder that refers to it lives only inside
    // TrackPoolBuilder::Build.
    const SegmentLibrary library = SegmentLibrary::Load(assetsDir);
    Modules::poolTerrains = &TrackPoolBuilder::Build(world, library);
    Modules::poolOthers = OthersPoolBuilder::Build(world, library, RunTuning::Load(assetsDir)).gameObject();
}

TerrainController& TrackContent::AddToMainScene(engine::World& world, engine::GameObject& mainCamera,
                                                const std::filesystem::path& assetsDir) {
    // Read again from the assets folder, so this call needs nothing kept from BuildPools.
    const RunTuning tuning = RunTuning::Load(assetsDir);
    auto& terrain = mainCamera.AddComponent<TerrainController>();
    tuning.ApplyTo(terrain);
    Modules::terrainController = &terrain;
    engine::GameObject& curvedObject = world.CreateObject("CurvedWorld");
    curvedObject.AddComponent<engine::CurvedWorldController>();
    tuning.ApplyTo(curvedObject.AddComponent<CurvedController>());
    return terrain;
}

}  // namespace qv
