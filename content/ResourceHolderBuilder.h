#pragma once
// ResourceHolderBuilder: dresses the loading scene's resource holder, the way an editor would,
// from the data in assets/: its ListResourcesGame (run icons, mission, letter and event-item
// pickup templates and head-start, booster and empty-avatar icons from scene/resources.json; the
// flags and font slots per language from lang/all_languages.json; the named sound clips from the
// generated sounds), a pool of sound sources, and the race-opponent loader. The pickup templates
// are simple meshes under the holder's inactive child "Models", so they live as long as the
// holder and a copy made of one is shown.

#include "state/ListResourcesGame.h"

#include "engine/core/World.h"

#include <filesystem>

namespace qv {

class ResourceHolderBuilder final {
public:
    static constexpr int kDefaultSourceCount = 8;

    static ListResourcesGame& Build(engine::World& world, engine::GameObject& holder,
                                    const std::filesystem::path& assetsDir);
};

}  // namespace qv
