#include "engine/core/RoutineRunner.h"

#include <algorithm>

namespace engine {

RoutineRunner::~RoutineRunner() {
    for (auto& entry : entries) {
        if (entry->handle) entry->handle.destroy();
    }
}

RoutineId RoutineRunner::Start(Component& owner, Routine routine) {
    const Routine::Handle handle = routine.Release();
    if (!handle) return 0;
    handle.promise().runner = this;
    handle.promise().owner = &owner;
    entries.push_back(std::make_unique<Entry>(Entry{nextId++, &owner, handle, time.frameCount}));
    // Entries are held by pointer, so this one stays put while its body starts more routines.
    Entry& entry = *entries.back();
    Resume(entry);
    return entry.handle ? entry.id : 0;
}

void RoutineRunner::Stop(RoutineId id) {
    for (auto& entry : entries) {
        if (entry->id == id && entry->handle) {
            if (entry->running) {
                entry->stopRequested = true;
            } else {
                Finish(*entry);
            }
        }
    }
}

void RoutineRunner::StopAll(const Component& owner) {
    for (auto& entry : entries) {
        if (entry->owner != &owner || !entry->handle) continue;
        // A body that stops its own routines is still on the stack: its frame goes when it suspends.
        if (entry->running) {
            entry->stopRequested = true;
        } else {
            Finish(*entry);
        }
    }
    if (resuming == 0) Compact();
}

bool RoutineRunner::IsRunning(RoutineId id) const {
    return std::any_of(entries.begin(), entries.end(), [id](const auto& e) {
        return e->id == id && e->handle && !e->stopRequested;
    });
}

bool RoutineRunner::HasAny(const Component& owner) const {
    return std::any_of(entries.begin(), entries.end(), [&owner](const auto& e) {
        return e->owner == &owner && e->handle && !e->stopRequested;
    });
}

bool RoutineRunner::IsDue(Entry& entry) {
    if (entry.suspendedFrame >= time.frameCount) return false;
    const RoutineWait& wait = entry.handle.promise().wait;
    switch (wait.kind) {
        case RoutineWait::Kind::NextFrame: return true;
        case RoutineWait::Kind::ScaledTime: return time.timeMicros >= wait.untilMicros;
        case RoutineWait::Kind::RealTime: return time.unscaledTimeMicros >= wait.untilMicros;
        case RoutineWait::Kind::Condition: {
            if (!wait.condition) return true;
            // Counted as running, so a predicate that stops this routine cannot free itself mid-call.
            entry.running = true;
            const bool done = wait.condition();
            entry.running = false;
            return done && !entry.stopRequested;
        }
    }
    return true;
}

void RoutineRunner::ResumeDue() {
    // Routines started during this pass have already run to their first wait; they are not due.
    // The pass counts as resuming throughout, so that nothing it calls compacts the list under it.
    ++resuming;
    const std::size_t count = entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *entries[i];
        if (entry.handle && !entry.stopRequested && IsDue(entry)) Resume(entry);
        if (entry.handle && entry.stopRequested) Finish(entry);
    }
    --resuming;
    Compact();
}

void RoutineRunner::Resume(Entry& entry) {
    ++resuming;
    entry.running = true;
    entry.handle.resume();
    entry.running = false;
    --resuming;
    entry.suspendedFrame = time.frameCount;
    if (entry.handle.done() || entry.stopRequested) Finish(entry);
}

void RoutineRunner::Finish(Entry& entry) {
    // The wait may hold captures; drop them before the frame that owns them.
    entry.handle.promise().wait = {};
    entry.handle.destroy();
    entry.handle = nullptr;
    entry.stopRequested = false;
}

void RoutineRunner::Compact() {
    if (resuming > 0) return;
    std::erase_if(entries, [](const auto& e) { return !e->handle; });
}

}  // namespace engine
