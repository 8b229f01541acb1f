/*
 * Ties JSON keys to component fields with one table per class and copies the tuned values through
 * them. Load reads the file once and keeps it in the RunTuning; each ApplyTo picks the block named
 * after its class and lets that class's table write into the component it is given. The tables
 * hold member pointers, not objects, so one table serves any number of components.
 */
#include "content/RunTuning.h"

#include "content/TuningTable.h"

#include "run/CurvedController.h"
#include "run/HighItemsController.h"
#include "run/TerrainController.h"

namespace qv {

namespace {

constexpr AssetRange kSceneIndex{0.0, 1000.0};
// Zero lies inside this range in spite of the name. A field that must stay above zero has its own
// range, such as timeChangeSpeed, which starts at 0.01.
constexpr AssetRange kPositive{0.0, 1.0e6};
constexpr AssetRange kPercent{0.0, 100.0};

using TunedTerrain = TuningTable<TerrainController>;
// The text in a row is the key the file must use, and the member pointer is the field it sets. A
// field without a row here cannot be tuned from the file.
const TunedTerrain kTerrainTuning = {
        TunedTerrain::Field("indexScenesNow", &TerrainController::indexScenesNow, kSceneIndex),
        TunedTerrain::Field("listIndexScenesNormal", &TerrainController::listIndexScenesNormal, kSceneIndex),
        TunedTerrain::Field("listIndexScenesBonus", &TerrainController::listIndexScenesBonus, kSceneIndex),
        // The row needs one segment under the hero at least.
        TunedTerrain::Field("maxShowTerrainFront", &TerrainController::maxShowTerrainFront, {1.0, 100.0}),
        TunedTerrain::Field("maxShowTerrainBack", &TerrainController::maxShowTerrainBack, {1.0, 100.0}),
        TunedTerrain::Field("numEditSpeed", &TerrainController::numEditSpeed, kPositive),
        TunedTerrain::Field("pointBySpeed", &TerrainController::pointBySpeed, kPositive),
        // A timed call every 0 s would run each frame without end.
        TunedTerrain::Field("timeChangeSpeed", &TerrainController::timeChangeSpeed, {0.01, 1.0e6}),
        TunedTerrain::Field("stepSpeedMove", &TerrainController::stepSpeedMove, kPositive),
        TunedTerrain::Field("destanShowMore", &TerrainController::destanShowMore, kPositive),
};

using TunedCurved = TuningTable<CurvedController>;
// None of these rows gives a range, so this table adds no limit of its own to a bend, bias or
// speed.
const TunedCurved kCurvedTuning = {
        TunedCurved::Field("maxXBend", &CurvedController::maxXBend),
        TunedCurved::Field("minXBend", &CurvedController::minXBend),
        TunedCurved::Field("maxXBias", &CurvedController::maxXBias),
        TunedCurved::Field("minXBias", &CurvedController::minXBias),
        TunedCurved::Field("maxYBend", &CurvedController::maxYBend),
        TunedCurved::Field("minYBend", &CurvedController::minYBend),
        TunedCurved::Field("maxYBias", &CurvedController::maxYBias),
        TunedCurved::Field("minYBias", &CurvedController::minYBias),
        TunedCurved::Field("speedXBend", &CurvedController::speedXBend),
        TunedCurved::Field("speedYBend", &CurvedController::speedYBend),
        TunedCurved::Field("speedXBias", &CurvedController::speedXBias),
        TunedCurved::Field("speedYBias", &CurvedController::speedYBias),
};

using TunedItems = TuningTable<HighItemsController>;
// distance starts at 0.01, so zero is out of its range, while farMaxItems and rangeChange may be
// zero.
const TunedItems kItemsTuning = {
        TunedItems::Field("heighItems", &HighItemsController::heighItems),
        TunedItems::Field("farMaxItems", &HighItemsController::farMaxItems, kPositive),
        TunedItems::Field("percentItems", &HighItemsController::percentItems, kPercent),
        TunedItems::Field("distance", &HighItemsController::distance, {0.01, 1.0e6}),
        TunedItems::Field("rangeChange", &HighItemsController::rangeChange, kPositive),
};

}  // namespace

RunTuning RunTuning::Load(const std::filesystem::path& assetsDir) {
    return RunTuning(AssetJson::Load(assetsDir, "tuning/run.json"));
}

void RunTuning::ApplyTo(TerrainController& terrain) const {
    kTerrainTuning.ApplyTo(Block("TerrainController"), terrain);
    // Taken after the table has run, so the origin fields hold the tuned counts. If the file sets
    // maxShowTerrainFront to 6, both fields end at 6; copying first would leave the origin at the
    // component's default.
    terrain.originMaxShowFront = terrain.maxShowTerrainFront;
    terrain.originMaxShowBack = terrain.maxShowTerrainBack;
}

void RunTuning::ApplyTo(CurvedController& curved) const { kCurvedTuning.ApplyTo(Block("CurvedController"), curved); }

void RunTuning::ApplyTo(HighItemsController& items) const { kItemsTuning.ApplyTo(Block("HighItemsController"), items); }

}  // namespace qv
