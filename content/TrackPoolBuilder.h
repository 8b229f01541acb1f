#pragma once
// TrackPoolBuilder: builds the segment templates from the library (under a hidden holder that
// survives scene loads) and the pool object with its CreatePoolTerrains, as the loading scene has
// them. The pool's halls are built at once; CallStart begins the instance build.

#include "content/SegmentLibrary.h"

#include "engine/core/World.h"

namespace qv {

class CreatePoolTerrains;

class TrackPoolBuilder final {
public:
    // The pool component on its object "PoolTerrains" (kept across scene loads).
    static CreatePoolTerrains& Build(engine::World& world, const SegmentLibrary& library);
};

}  // namespace qv
