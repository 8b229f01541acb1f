#pragma once
// One piece of a segment template as authored in assets/segments (see assets/README.md): an
// obstacle, a pickup, a gate or scenery, by kind, lane(s) and distance from the segment's near end.

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qv {

struct SegmentPieceData {
    std::string kind;
    std::vector<int> lanes;   // -1, 0, +1; one collider per lane under one root
    float at = 0.0f;          // from the segment's near end to the piece's near end
    int percentShow = 100;
    std::shared_ptr<const SegmentPieceData> substitute;  // shown when this piece is not
    int coinsOnTop = 0;
    std::optional<float> speedMove;
    std::optional<int> percentPlay;
    std::string itemType;  // item and gate pieces: a TypeItems name
    std::string side;      // wallRide: "left" or "right"
    int count = 0;         // coinGroup: coins in the group
    float roofLength = 0.0f;
};

}  // namespace qv
