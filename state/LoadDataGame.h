#pragma once
// LoadDataGame: the loading scene's start-up, run once per process when the component is created
// (before any component of the scene starts): the platform version, the screen sleep and time
// scale, the launch count ("SaveTotalUseGame", capped at 1000; the first launch starts the free
// board and free key cooldowns), the data tables, the language texts, the player profile, the
// resource holder handed to Modules, and the backend wrapper with its login (which answers later
// and never holds up the loading).

#include "state/GameDatabase.h"

#include "engine/core/World.h"

#include <functional>

namespace qv {

class LoadDataGame final : public engine::ComponentOf<LoadDataGame> {
public:
    static constexpr int kMaxLaunchCount = 1000;
    static constexpr const char* kLaunchCountKey = "SaveTotalUseGame";

    engine::Ref<engine::GameObject> listResources;
    engine::Ref<GameDatabase> gameDatabase;
    // Builds what needs the loaded tables and must exist before the profile is read (the hero
    // catalogue); the scene builder sets it.
    std::function<void(engine::World&)> afterTables;

    void DeclareRefs(engine::RefVisitor& v) override { v(listResources, gameDatabase); }

    // Modules::androidVersion := the phone's platform API level (0 where there is no phone class).
    void GetAndroidVersion();
    // The launch count read, raised by one (capped) and stored; stamps the cooldowns on launch 1.
    static void CountLaunch();

protected:
    void Awake() override;
};

}  // namespace qv
