/*
 * Turns what a routine body awaits into a RoutineWait kept in its promise, which the runner checks
 * to decide when to resume the body. Timed waits are stored as deadlines on the world's
 * microsecond clocks. The runner sets the promise's runner and owner before the first resume,
 * because the waits here read them.
 */
#include "engine/core/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/RoutineRunner.h"

#include <cmath>
#include <exception>

namespace engine {

namespace {
// Zero, negative and NaN all give 0, so such a wait is over at the next frame's check.
std::int64_t ToMicros(float seconds) {
    return seconds > 0.0f ? std::llround(static_cast<double>(seconds) * Time::kMicrosPerSecond) : 0;
}
}  // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // The frame already held goes first; overwriting its handle would leak it.
        if (handle) handle.destroy();
        handle = other.handle;
        other.handle = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

void Routine::promise_type::unhandled_exception() noexcept {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        log::Error("a routine ended with an exception: {}", e.what());
    } catch (...) {
        log::Error("a routine ended with an unknown exception");
    }
}

std::suspend_always Routine::promise_type::await_transform(Seconds w) {
    wait = {RoutineWait::Kind::ScaledTime, runner->clock().timeMicros + ToMicros(w.seconds), {}};
    return {};
}

std::suspend_always Routine::promise_type::await_transform(RealSeconds w) {
    wait = {RoutineWait::Kind::RealTime, runner->clock().unscaledTimeMicros + ToMicros(w.seconds), {}};
    return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = {RoutineWait::Kind::NextFrame, 0, {}};
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Until w) {
    wait = {RoutineWait::Kind::Condition, 0, std::move(w.done)};
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine child) {
    RoutineRunner* const r = runner;
    // The child runs to its first wait here. If it ends there, Start returns 0, an id no entry
    // has, so the parent resumes next frame.
    const RoutineId childId = r->Start(*owner, std::move(child));
    wait = {RoutineWait::Kind::Condition, 0, [r, childId] { return !r->IsRunning(childId); }};
    return {};
}

}  // namespace engine
