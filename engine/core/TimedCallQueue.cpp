#include "engine/core/TimedCallQueue.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace engine {

namespace {
std::int64_t ToMicros(float seconds) {
    return seconds > 0.0f ? std::llround(static_cast<double>(seconds) * Time::kMicrosPerSecond) : 0;
}
// A period rounding to less than a microsecond would never let the catch-up loop end.
constexpr std::int64_t kMinPeriodMicros = 1;
// Bounds one call's catch-up within a frame (0.1 s of frame time at a 1 ms period).
constexpr int kMaxCatchUp = 100;
}  // namespace

void TimedCallQueue::Schedule(const Component& owner, const MethodKey& key, std::function<void()> call,
                              float delaySeconds, float periodSeconds) {
    auto entry = std::make_unique<Call>(Call{&owner, key, std::move(call), time.timeMicros + ToMicros(delaySeconds),
                                             periodSeconds > 0.0f ? std::max(ToMicros(periodSeconds), kMinPeriodMicros) : 0,
                                             nextOrder++});
    calls.push_back(std::move(entry));
}

void TimedCallQueue::Cancel(const Component& owner, const MethodKey& key) {
    for (auto& call : calls) {
        if (call->owner == &owner && call->key == key) call->cancelled = true;
    }
    Compact();
}

void TimedCallQueue::CancelAll(const Component& owner) {
    for (auto& call : calls) {
        if (call->owner == &owner) call->cancelled = true;
    }
    Compact();
}

bool TimedCallQueue::IsPending(const Component& owner, const MethodKey& key) const {
    return std::any_of(calls.begin(), calls.end(), [&](const auto& c) {
        return !c->cancelled && c->owner == &owner && c->key == key;
    });
}

bool TimedCallQueue::IsPending(const Component& owner) const {
    return std::any_of(calls.begin(), calls.end(), [&](const auto& c) { return !c->cancelled && c->owner == &owner; });
}

void TimedCallQueue::RunDue() {
    const std::int64_t now = time.timeMicros;
    const std::uint64_t scheduledBefore = nextOrder;
    std::vector<Call*> due;
    for (auto& call : calls) {
        if (!call->cancelled && call->order < scheduledBefore && call->dueMicros <= now) due.push_back(call.get());
    }
    if (due.empty()) return;
    std::sort(due.begin(), due.end(), [](const Call* a, const Call* b) {
        return a->dueMicros != b->dueMicros ? a->dueMicros < b->dueMicros : a->order < b->order;
    });
    inPhase = true;
    for (Call* call : due) {
        // Calls are held by pointer: one scheduled by another call does not move this one.
        for (int round = 0; round < kMaxCatchUp && !call->cancelled && call->dueMicros <= now; ++round) {
            if (call->periodMicros == 0) call->cancelled = true;  // once: done before it runs
            call->dueMicros += call->periodMicros;
            // Copy: the call may cancel itself, and the queue may grow while it runs.
            const std::function<void()> run = call->run;
            try {
                run();
            } catch (const std::exception& e) {
                log::Error("a timed call threw: {}", e.what());
            } catch (...) {
                log::Error("a timed call threw");
            }
        }
    }
    inPhase = false;
    Compact();
}

void TimedCallQueue::Compact() {
    if (inPhase) return;
    std::erase_if(calls, [](const auto& c) { return c->cancelled; });
}

}  // namespace engine
