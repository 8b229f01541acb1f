#pragma once
// Clicks and keys through xdotool (the xdotool package), on the X display that DISPLAY names
// (XvfbServer sets it for the test process): real pointer and key events by the XTEST extension,
// as a player's mouse and keyboard make them. Run without a shell, from an argv vector.

#include <string>
#include <string_view>
#include <vector>

namespace qv::test {

class Xdotool final {
public:
    using WindowId = unsigned long;

    // A left click at (x, y) pixels from the window's top-left corner.
    static bool Click(WindowId window, int x, int y, std::string& error);
    // Presses and releases a key by its X name ("Escape", "Left", "space"), to the focused window.
    static bool Key(std::string_view keyName, std::string& error);

private:
    static bool Run(std::vector<std::string> arguments, std::string& error);
};

}  // namespace qv::test
