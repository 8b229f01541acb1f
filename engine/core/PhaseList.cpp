/*
 * Keeps one hook's components sorted, with newcomers held apart until Settle merges them. A
 * component's `listed` bit is set while it is in either list, and a change to `entries` raises
 * `version`, so a running walk finds its place again.
 */
#include "engine/core/PhaseList.h"

#include <algorithm>

namespace engine {

void PhaseList::Add(Component& component) {
    // One that went off and on again before a Settle keeps its old entry.
    if ((component.listed & bit) != 0) return;
    component.listed = static_cast<std::uint8_t>(component.listed | bit);
    if (walkDepth > 0 && component.addedOrder < walkBoundary) {
        // Back on during a walk that began after it was added: it takes its place at once, so the
        // walk reaches it if it is still ahead.
        entries.insert(std::upper_bound(entries.begin(), entries.end(), &component, Before), &component);
        ++version;
    } else {
        arrivals.push_back(&component);
    }
}

void PhaseList::ForgetDead() {
    const auto dead = [this](Component* c) {
        if (!c->dead) return false;
        Unlist(*c);
        return true;
    };
    if (std::erase_if(entries, dead) > 0) ++version;
    std::erase_if(arrivals, dead);
}

void PhaseList::Settle() {
    const auto gone = [this](Component* c) {
        if (Keeps(*c)) return false;
        Unlist(*c);
        return true;
    };
    if (stale) {
        stale = false;
        if (std::erase_if(entries, gone) > 0) ++version;
    }
    if (arrivals.empty()) return;
    // Newcomers are checked even without `stale`, as they may have turned off while waiting.
    std::erase_if(arrivals, gone);
    std::sort(arrivals.begin(), arrivals.end(), Before);
    const auto middle = static_cast<std::ptrdiff_t>(entries.size());
    entries.insert(entries.end(), arrivals.begin(), arrivals.end());
    std::inplace_merge(entries.begin(), entries.begin() + middle, entries.end(), Before);
    arrivals.clear();
    ++version;
}

// Needs no live component: among keys 1, 3, 5, key 3 gives index 2, or 1 once 3 is removed.
std::size_t PhaseList::IndexAfter(Key key) const {
    const auto at = std::upper_bound(entries.begin(), entries.end(), key,
                                     [](const Key& k, const Component* c) { return k < KeyOf(*c); });
    return static_cast<std::size_t>(at - entries.begin());
}

}  // namespace engine
