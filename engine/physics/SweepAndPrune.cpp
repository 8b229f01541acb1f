/*
 * Finds pairs of intersecting bounds by walking the items in order of their lowest z. Sort keeps
 * an index order between calls, and FindPairs holds two active lists, so an item meets only
 * earlier ones that may still reach it. The returned reference is to a member that the next call
 * overwrites.
 */
#include "engine/physics/SweepAndPrune.h"

#include <algorithm>
#include <numeric>

namespace engine {

namespace {

bool Before(const SweepAndPrune::Item& a, const SweepAndPrune::Item& b) {
    return a.bounds.min.z < b.bounds.min.z || (a.bounds.min.z == b.bounds.min.z && a.id < b.id);
}

// Drops the items whose z range ended before `z`.
void Prune(std::vector<std::uint32_t>& active, const std::vector<SweepAndPrune::Item>& items, float z) {
    // The comparison is strict, so an item ending exactly at z stays and can still pair by
    // touching.
    std::erase_if(active, [&](std::uint32_t i) { return items[i].bounds.max.z < z; });
}

}  // namespace

void SweepAndPrune::Sort(const std::vector<Item>& items) {
    // A kept order is usable only while it is a permutation of the item indices; a new count
    // breaks that, so it is rebuilt from scratch.
    if (order.size() != items.size()) {
        order.resize(items.size());
        std::iota(order.begin(), order.end(), 0u);
        std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) { return Before(items[a], items[b]); });
        return;
    }
    for (std::size_t i = 1; i < order.size(); ++i) {
        const std::uint32_t moving = order[i];
        std::size_t j = i;
        while (j > 0 && Before(items[moving], items[order[j - 1]])) {
            order[j] = order[j - 1];
            --j;
        }
        order[j] = moving;
    }
}

const std::vector<SweepAndPrune::Pair>& SweepAndPrune::FindPairs(const std::vector<Item>& items) {
    Sort(items);
    pairs.clear();
    activeWithBody.clear();
    activeStatic.clear();
    for (const std::uint32_t i : order) {
        const Item& item = items[i];
        const float z = item.bounds.min.z;
        Prune(activeWithBody, items, z);
        auto consider = [&](std::uint32_t j) {
            const Item& other = items[j];
            if (item.group != 0 && item.group == other.group) return;
            if (item.bounds.Intersects(other.bounds)) pairs.emplace_back(j, i);
        };
        // A static item is checked against bodies only, which is why two static items never pair.
        for (const std::uint32_t j : activeWithBody) consider(j);
        if (item.withBody) {
            // Static items wait in their list until a body comes by; only then is it pruned.
            Prune(activeStatic, items, z);
            for (const std::uint32_t j : activeStatic) consider(j);
            activeWithBody.push_back(i);
        } else {
            activeStatic.push_back(i);
        }
    }
    return pairs;
}

}  // namespace engine
