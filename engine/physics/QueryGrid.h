#pragma once
// The queries' broad phase: a uniform grid of slabs across the track's long axis (z), each slab
// kCellLength units deep, listing the colliders whose bounds reach into it. A downward ray then
// looks at one slab's few colliders rather than at the whole run; a long collider (a segment's
// ground) is listed in every slab it spans. Rebuilt when the shapes it was built from change.

#include "engine/physics/Bounds.h"

#include <cstdint>
#include <vector>

namespace engine {

class QueryGrid final {
public:
    static constexpr float kCellLength = 8.0f;
    // A collider spanning more slabs than this (something absurdly long) is kept in a list that
    // every query looks at, so the grid stays small.
    static constexpr int kMaxCellsPerItem = 256;

    void Build(const std::vector<Bounds>& bounds);
    // Calls `visit(index)` once for every item whose slabs meet z in [zFrom, zTo].
    template <class F> void ForEachInRange(float zFrom, float zTo, F&& visit) const;

private:
    int CellOf(float z) const;

    float originZ = 0.0f;
    std::vector<std::vector<std::uint32_t>> cells;
    std::vector<std::uint32_t> everywhere;
    mutable std::vector<std::uint32_t> visitedAt;  // per item, the query that last saw it
    mutable std::uint32_t query = 0;
};

template <class F>
void QueryGrid::ForEachInRange(float zFrom, float zTo, F&& visit) const {
    ++query;
    if (query == 0) {  // wrapped: forget every stamp
        std::fill(visitedAt.begin(), visitedAt.end(), 0u);
        query = 1;
    }
    for (const std::uint32_t i : everywhere) visit(i);
    if (cells.empty() || !(zTo >= zFrom)) return;
    const int first = CellOf(zFrom);
    const int last = CellOf(zTo);
    for (int c = first; c <= last; ++c) {
        for (const std::uint32_t i : cells[static_cast<std::size_t>(c)]) {
            if (visitedAt[i] == query) continue;
            visitedAt[i] = query;
            visit(i);
        }
    }
}

}  // namespace engine
