#pragma once
// The track stream: scrolls the world toward the hero, lays pooled segments and counts the score.
// It starts as the type the game state refers to; the run simulation fills it in.

#include "engine/core/World.h"

#include <vector>

namespace qv {

class TerrainController final : public engine::ComponentOf<TerrainController> {
public:
    // ---- stand-ins for the screens' callers (the track stream replaces them)
    // For now each only counts its calls; laying the track comes with the run simulation.
    // Lays the menu's and the next run's track from the stored resume point.
    void ResetTerrain() { ++resetTerrainCalls; }
    // Switches the row to the forest branch (a ranked run starts).
    void EnterForest() { ++enterForestCalls; }
    // Switches the row to the pit branch (the hero passed a pit gate).
    void EnterPit() { ++enterPitCalls; }

    // The shown segments, oldest first; the main page parents its police car under the first.
    std::vector<engine::Ref<engine::GameObject>> listShowTerrain;

    int resetTerrainCalls = 0;
    int enterForestCalls = 0;
    int enterPitCalls = 0;

    void DeclareRefs(engine::RefVisitor& v) override { v(listShowTerrain); }
    // ---- end of stand-ins
};

}  // namespace qv
