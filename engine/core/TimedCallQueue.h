#pragma once
// The pending timed calls of one world (Component::Invoke and friends), run in World::Step's
// timed-call phase on scaled time.
//
// Rules: a call is due when its time has come; due calls run in order of due time, then of
// scheduling. A call scheduled while the phase runs (even with delay 0) waits for the next frame's
// phase, so a call that re-invokes itself cannot loop. A repeating call whose period is shorter
// than the frame catches up within the phase. Calls survive their object's deactivation and the
// component's disabling; they end when the component is destroyed.

#include "engine/core/MethodKey.h"
#include "engine/core/Time.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Component;

class TimedCallQueue final {
public:
    explicit TimedCallQueue(const Time& time) : time(time) {}
    TimedCallQueue(const TimedCallQueue&) = delete;
    TimedCallQueue& operator=(const TimedCallQueue&) = delete;

    // `periodSeconds` <= 0 means once.
    void Schedule(const Component& owner, const MethodKey& key, std::function<void()> call, float delaySeconds,
                  float periodSeconds);
    void Cancel(const Component& owner, const MethodKey& key);
    void CancelAll(const Component& owner);
    bool IsPending(const Component& owner, const MethodKey& key) const;
    bool IsPending(const Component& owner) const;

    void RunDue();
    std::size_t size() const { return calls.size(); }

private:
    struct Call {
        const Component* owner = nullptr;
        MethodKey key;
        std::function<void()> run;
        std::int64_t dueMicros = 0;
        std::int64_t periodMicros = 0;  // 0: once
        std::uint64_t order = 0;
        bool cancelled = false;
    };

    void Compact();

    const Time& time;
    std::vector<std::unique_ptr<Call>> calls;
    std::uint64_t nextOrder = 0;
    bool inPhase = false;
};

}  // namespace engine
