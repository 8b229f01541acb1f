/*
 * Builds each library template once under a hidden holder and lists it, with the scenes' code
 * lists, in a new pool; holder and pool are both kept across scene loads.
 */
#include "content/TrackPoolBuilder.h"

#include "content/SegmentTemplateBuilder.h"

#include "run/CreatePoolTerrains.h"

namespace qv {

CreatePoolTerrains& TrackPoolBuilder::Build(engine::World& world, const SegmentLibrary& library) {
    engine::World::CreationBatch batch(world);
    engine::GameObject& holder = world.CreateObject("SegmentTemplates");
    // Switched off before the first template is made, so templates are created under an already
    // inactive parent.
    holder.SetActive(false);
    world.DontDestroyOnLoad(holder);
    const SegmentTemplateBuilder builder(library);

    engine::GameObject& poolObject = world.CreateObject("PoolTerrains");
    world.DontDestroyOnLoad(poolObject);
    auto& pool = poolObject.AddComponent<CreatePoolTerrains>();
    for (const auto& data : library.templates) {
        pool.listTypeTerrain.emplace_back(builder.Build(world, data, &holder.transform()));
    }
    for (const auto& scene : library.scenes) pool.listSceneTerrain.emplace_back(scene.codes);
    return pool;
}

}  // namespace qv
