#pragma once
// Keeps the running routines of one world and resumes those whose wait is over (World::Step's
// routine phase). Components use Component::StartRoutine and friends, not this class.

#include "engine/core/Routine.h"
#include "engine/core/Time.h"

#include <memory>
#include <vector>

namespace engine {

class RoutineRunner final {
public:
    explicit RoutineRunner(const Time& time) : time(time) {}
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    // Runs the body up to its first wait. Returns 0 when it ended there.
    RoutineId Start(Component& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Component& owner);
    bool IsRunning(RoutineId id) const;
    bool HasAny(const Component& owner) const;

    // Resumes, in the order they were started, the routines whose wait is over.
    void ResumeDue();

    const Time& clock() const { return time; }

private:
    struct Entry {
        RoutineId id = 0;
        Component* owner = nullptr;
        Routine::Handle handle;
        std::int64_t suspendedFrame = 0;
        bool running = false;
        bool stopRequested = false;
    };

    bool IsDue(Entry& entry);
    void Resume(Entry& entry);
    void Finish(Entry& entry);
    void Compact();

    const Time& time;
    std::vector<std::unique_ptr<Entry>> entries;
    RoutineId nextId = 1;
    int resuming = 0;
};

}  // namespace engine
