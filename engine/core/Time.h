#pragma once
// The world's clocks, as components read them through `time()`. Seconds throughout.
//
// Scaled time (`time`, `deltaTime`) moves with `timeScale`: at 0 it stands still, and with it the
// fixed steps, timed calls, scaled routine waits and delayed destroys. Unscaled time
// (`unscaledTime`, `unscaledDeltaTime`) moves with the frames whatever the scale; only a freeze
// stops it. Inside FixedUpdate `deltaTime` reads `fixedDeltaTime` and `time` the fixed step's time.

#include <cstdint>

namespace engine {

struct Time final {
    static constexpr std::int64_t kMicrosPerSecond = 1'000'000;
    // 0.02 s: 50 physics steps per second, fine enough for the hero's sweep tests at top speed.
    static constexpr std::int64_t kFixedStepMicros = 20'000;
    // A stalled frame counts as at most 0.1 s of game time (see World::Step).
    static constexpr std::int64_t kMaxFrameMicros = 100'000;

    float deltaTime = 0.0f;
    // deltaTime smoothed over recent frames (each frame moves it 20% of the way to deltaTime).
    float smoothDeltaTime = 0.0f;
    float fixedDeltaTime = static_cast<float>(kFixedStepMicros) / kMicrosPerSecond;
    float timeScale = 1.0f;
    float time = 0.0f;
    float unscaledTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    // Frames run so far (a frozen frame does not count); 1 during the first frame.
    std::int64_t frameCount = 0;
    // True while FixedUpdate and the services' fixed step run.
    bool inFixedStep = false;

    // Exact clocks in whole microseconds, for code that compares times (timed calls, waits).
    std::int64_t timeMicros = 0;
    std::int64_t unscaledTimeMicros = 0;
    std::int64_t fixedTimeMicros = 0;
};

}  // namespace engine
