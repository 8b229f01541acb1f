#pragma once
// The queue of deferred pop-up steps of the main menu. The main page hands over a list of steps
// (seven-day reward, free spin, auto-play or rate, event hero, free hero try); the first runs at
// once, and each step ends by showing its pop-up, whose closing calls ExecuteNext, or by calling
// ExecuteNext itself when it has nothing to show.
//
// A step is taken off the queue before it runs, so a step may call ExecuteNext (the next step
// then runs inside it) or RegisterInjects (its list replaces the rest) without disturbing the
// walk.

#include "state/Singleton.h"

#include <functional>
#include <vector>

namespace qv {

class InjectManager final : public Singleton<InjectManager> {
public:
    using Step = std::function<void()>;

    // Drops the queue it held, takes `_injects` as the new queue and runs its first step.
    void RegisterInjects(std::vector<Step> _injects);
    // Takes the first step off the queue and runs it; an empty step is taken off and nothing
    // runs. Nothing happens on an empty queue.
    void ExecuteNext();

    const std::vector<Step>& Queue() const { return injects; }

private:
    std::vector<Step> injects;
};

}  // namespace qv
