#pragma once
// PhaseList: the components one per-frame hook is called on — those that are on (active in the
// hierarchy and enabled), not destroyed, and have the hook — in execution order, then in the
// order they were added. The world keeps one per hook and tells it when a component turns on or
// off, learns it lacks the hook, or dies, so a frame walks only what takes part in it: an
// inactive pool costs nothing.
//
// Walking the list while it changes keeps the engine's rules for a phase:
//  - a component that turns off before the walk reaches it is passed over (the visitor checks);
//  - one that was added before the walk began and turns on again ahead of the walk's position is
//    reached in this walk; one behind it waits for the next;
//  - one added after the walk began (addedOrder at or past the walk's boundary) joins the next.
// Newcomers outside a walk of their list wait in an unsorted arrivals list that the next walk
// merges in one pass, so filling a big pool does not insert into the middle of a long list
// thousands of times.

#include "engine/core/Component.h"
#include "engine/core/PhaseHook.h"

#include <compare>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class PhaseList final {
public:
    explicit PhaseList(PhaseHook hook) : bit(PhaseBit(hook)) {}
    PhaseList(const PhaseList&) = delete;
    PhaseList& operator=(const PhaseList&) = delete;

    // `component` turned on and has the hook; a no-op when it is still listed from before.
    void Add(Component& component);
    // Some listed component turned off or lost the hook: it leaves at the next walk.
    void NoteStale() { stale = true; }
    // Drops destroyed components at once, before they are freed.
    void ForgetDead();
    // Merges the arrivals and drops stale entries. Each walk starts with it; the world also runs
    // it at the end of every frame, so a list that is seldom walked (the pause hook) stays small.
    void Settle();

    // Calls `visit` on every listed component added before `boundary` (an addedOrder), in order;
    // `visit` checks whatever else it needs (on, started). Nested walks are allowed.
    template <class Visit>
    void Walk(std::uint64_t boundary, Visit&& visit);

    // Entries held, stale ones not yet dropped included; after a Settle with no change since, the
    // number of components that are on and have the hook.
    std::size_t size() const { return entries.size() + arrivals.size(); }

private:
    struct Key {
        int order = 0;
        std::uint64_t added = 0;
        auto operator<=>(const Key&) const = default;
    };
    static Key KeyOf(const Component& c) { return {c.executionOrder, c.addedOrder}; }
    static bool Before(const Component* a, const Component* b) { return KeyOf(*a) < KeyOf(*b); }
    bool Keeps(const Component& c) const { return !c.dead && c.on && (c.hooks & bit) != 0; }
    std::size_t IndexAfter(Key key) const;
    void Unlist(Component& c) const { c.listed = static_cast<std::uint8_t>(c.listed & ~bit); }

    // Keeps a walk's depth and boundary right however the walk ends.
    class WalkScope final {
    public:
        WalkScope(PhaseList& list, std::uint64_t boundary) : list(list), saved(list.walkBoundary) {
            ++list.walkDepth;
            list.walkBoundary = boundary;
        }
        ~WalkScope() {
            --list.walkDepth;
            list.walkBoundary = saved;
        }
        WalkScope(const WalkScope&) = delete;
        WalkScope& operator=(const WalkScope&) = delete;

    private:
        PhaseList& list;
        std::uint64_t saved;
    };

    const std::uint8_t bit;
    std::vector<Component*> entries;   // sorted by Key
    std::vector<Component*> arrivals;  // any order; merged at the next Settle
    std::uint64_t version = 0;         // grows whenever entries change
    int walkDepth = 0;
    std::uint64_t walkBoundary = 0;  // of the innermost walk
    bool stale = false;
};

template <class Visit>
void PhaseList::Walk(std::uint64_t boundary, Visit&& visit) {
    Settle();
    const WalkScope scope(*this, boundary);
    std::uint64_t seen = version;
    for (std::size_t i = 0; i < entries.size();) {
        Component* c = entries[i];
        // Read before the visit: a hook may end with the list reshaped around it.
        const Key key = KeyOf(*c);
        if (key.added < boundary) visit(*c);
        if (version == seen) {
            ++i;
        } else {
            seen = version;
            i = IndexAfter(key);
        }
    }
}

}  // namespace engine
