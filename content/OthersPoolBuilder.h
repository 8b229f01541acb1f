#pragma once
// OthersPoolBuilder: the pickup pool object of the loading scene (Modules::poolOthers) with its
// HighItemsController: air coins and air power-ups (pickups of flight) and the effect pools, sized
// and tuned from assets/tuning/run.json. Kept across scene loads.

#include "content/RunTuning.h"
#include "content/SegmentLibrary.h"

#include "engine/core/World.h"

namespace qv {

class HighItemsController;

class OthersPoolBuilder final {
public:
    static HighItemsController& Build(engine::World& world, const SegmentLibrary& library, const RunTuning& tuning);
};

}  // namespace qv
