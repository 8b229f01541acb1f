#pragma once
// The size of the screen the game draws on, in pixels. The window front end keeps it current;
// headless runs and tests set it (the default is the 720 x 1280 portrait reference).

namespace engine {

struct Screen final {
    int width = 720;
    int height = 1280;
    // Dots per inch; swipe thresholds are measured in it.
    float dpi = 320.0f;
};

}  // namespace engine
