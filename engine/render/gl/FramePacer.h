#pragma once
// Keeps the window's frames to the rate the game asks for, by sleeping until each frame's
// deadline (never spinning). With vertical sync on, the swap waits for the display and the
// pacer stays out of the way, as the game's engine ignores its target rate under vertical sync.

#include <chrono>

namespace engine::gl {

class FramePacer final {
public:
    using Clock = std::chrono::steady_clock;

    // The default rate when the game leaves its target at -1 (the platform default) and vertical
    // sync is off: this desktop's usual display rate.
    static constexpr int kDefaultFrameRate = 60;

    // Seconds a frame should take; 0: no pacing (vertical sync paces the frames).
    static double FramePeriod(int targetFrameRate, int vSyncCount);
    // The deadline after `previous` for frames of `period` seconds. A frame that overran by more
    // than a whole period starts the schedule afresh from `now`, so a stall is not followed by a
    // burst of unpaced frames trying to catch up.
    static Clock::time_point NextDeadline(Clock::time_point previous, Clock::time_point now, double period);

    // Sleeps until the next deadline for these settings (returns at once when there is none).
    void Wait(int targetFrameRate, int vSyncCount);

private:
    Clock::time_point deadline = Clock::now();
};

}  // namespace engine::gl
