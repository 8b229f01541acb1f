#pragma once
// The broad phase: sort-and-sweep along z, the track's long axis, where a run's few hundred
// colliders lie spread out one behind another. The order of one step is kept for the next and
// repaired by insertion sort, which is close to linear because the track moves everything
// together. Pairs are reported only where at least one side moves with a body, so the hundreds of
// static track colliders cost a sort and nothing more.

#include "engine/physics/Bounds.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class SweepAndPrune final {
public:
    struct Item {
        Bounds bounds;
        std::uint64_t id = 0;     // breaks ties, so the order never depends on memory
        std::uint64_t group = 0;  // items of one nonzero group (one body) never pair
        bool withBody = false;
    };
    using Pair = std::pair<std::uint32_t, std::uint32_t>;  // indices into the items, in sweep order

    // Every pair of items whose bounds intersect, where at least one has a body and they are not
    // of one group. The same items give the same pairs in the same order.
    const std::vector<Pair>& FindPairs(const std::vector<Item>& items);

private:
    void Sort(const std::vector<Item>& items);

    std::vector<std::uint32_t> order;
    std::vector<std::uint32_t> activeWithBody;
    std::vector<std::uint32_t> activeStatic;
    std::vector<Pair> pairs;
};

}  // namespace engine
