#pragma once
// Settings the game sets on the application. Plain state: headless keeps them, the window front
// end applies them.

namespace engine {

struct ApplicationSettings final {
    // Screen-sleep values besides a number of seconds.
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSleepSetting = -2;

    // Frames per second the window aims for; -1 is the platform default.
    int targetFrameRate = -1;
    // 0: no vertical sync; 1: wait for every vertical blank; 2: every second one.
    int vSyncCount = 1;
    // Seconds without input before the screen may dim, or one of the constants above.
    int sleepTimeout = kSystemSleepSetting;
    // Whether the game keeps running while its window is in the background.
    bool runInBackground = false;
};

}  // namespace engine
