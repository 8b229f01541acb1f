/*
 * Sorts bounds into slabs along z so that a range query visits only the slabs it touches. Build
 * fills the slabs and sets aside items that are not finite or too long; ForEachInRange reads both.
 * The indices it reports refer to the vector last given to Build.
 */
#include "engine/physics/QueryGrid.h"

#include <algorithm>
#include <cmath>

namespace engine {

int QueryGrid::CellOf(float z) const {
    // Clamping sends a z beyond either end to the end slab, so cells must not be empty here. With
    // originZ -4, z 13 gives floor(17 / 8) = slab 2.
    const float cell = std::floor((z - originZ) / kCellLength);
    const float last = static_cast<float>(cells.size() - 1);
    return static_cast<int>(std::clamp(cell, 0.0f, last));
}

void QueryGrid::Build(const std::vector<Bounds>& bounds) {
    cells.clear();
    everywhere.clear();
    visitedAt.assign(bounds.size(), 0u);
    query = 0;
    float minZ = 0.0f;
    float maxZ = 0.0f;
    bool any = false;
    std::vector<std::uint32_t> gridded;
    for (std::uint32_t i = 0; i < bounds.size(); ++i) {
        const Bounds& b = bounds[i];
        const bool finite = std::isfinite(b.min.z) && std::isfinite(b.max.z);
        if (!finite || (b.max.z - b.min.z) / kCellLength > static_cast<float>(kMaxCellsPerItem)) {
            everywhere.push_back(i);
            continue;
        }
        minZ = any ? std::min(minZ, b.min.z) : b.min.z;
        maxZ = any ? std::max(maxZ, b.max.z) : b.max.z;
        any = true;
        gridded.push_back(i);
    }
    if (!any) return;
    originZ = minZ;
    // The spread of what is gridded sets the count; very spread-out scenes share cells instead
    // of growing without end.
    const float span = std::min((maxZ - minZ) / kCellLength, 4096.0f);
    // A spread of 20 units gives 2.5, hence slabs 0 to 2; a spread of zero still gives one.
    cells.resize(static_cast<std::size_t>(span) + 1);
    for (const std::uint32_t i : gridded) {
        const int first = CellOf(bounds[i].min.z);
        const int last = CellOf(bounds[i].max.z);
        for (int c = first; c <= last; ++c) cells[static_cast<std::size_t>(c)].push_back(i);
    }
}

}  // namespace engine
