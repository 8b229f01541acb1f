/*
 * Wait advances a running deadline by one frame period and sleeps until it, so small delays don't
 * add up.
 */
#include "engine/render/gl/FramePacer.h"

#include <thread>

namespace engine::gl {

double FramePacer::FramePeriod(int targetFrameRate, int vSyncCount) {
    if (vSyncCount > 0) return 0.0;
    const int rate = targetFrameRate > 0 ? targetFrameRate : kDefaultFrameRate;
    return 1.0 / static_cast<double>(rate);
}

FramePacer::Clock::time_point FramePacer::NextDeadline(Clock::time_point previous, Clock::time_point now,
                                                       double period) {
    const auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(period));
    const auto next = previous + step;
    // With 10 ms frames and a previous deadline of 100, a frame at 115 still gets 110 and catches
    // up; one at 121 restarts from 121.
    if (now > next + step) return now;
    return next;
}

void FramePacer::Wait(int targetFrameRate, int vSyncCount) {
    const double period = FramePeriod(targetFrameRate, vSyncCount);
    const auto now = Clock::now();
    if (period <= 0.0) {
        // Keeps the schedule current for when pacing resumes.
        deadline = now;
        return;
    }
    deadline = NextDeadline(deadline, now, period);
    if (deadline > now) std::this_thread::sleep_until(deadline);
}

}  // namespace engine::gl
