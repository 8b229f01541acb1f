#pragma once
// One input or window event as the window received it, in the game's terms and free of SDL types.
// Positions are drawable pixels with the origin at the bottom-left corner, y up (the game's
// screen space), so they match Screen and the drawing.

#include <glm/vec2.hpp>

#include <cstdint>
#include <string>

namespace engine::gl {

enum class WindowEventKind {
    KeyDown,
    KeyUp,
    MouseDown,
    MouseUp,
    MouseMove,
    MouseWheel,
    TouchDown,
    TouchUp,
    TouchMove,
    TextInput,    // committed text (a typed character, or what an input method composed)
    TextEditing,  // the input method's composition in progress (CJK entry), not yet committed
    Resize,       // the drawable changed size; `size` holds the new one
};

struct WindowEvent final {
    WindowEventKind kind = WindowEventKind::KeyDown;
    double seconds = 0.0;        // since the window opened
    glm::vec2 position{0.0f};    // pointer and touch events
    glm::vec2 delta{0.0f};       // moves: pixels since the last event; wheel: steps (x right, y away)
    int button = 0;              // mouse: 1 left, 2 middle, 3 right
    std::int64_t finger = 0;     // touch: the finger's id while it is down
    std::string key;             // keys: the key's name in the current layout ("Left", "Space", "A")
    int scancode = 0;            // keys: the physical key (USB usage id)
    bool repeat = false;         // keys: auto-repeat
    std::string text;            // TextInput, TextEditing: UTF-8
    int editStart = 0;           // TextEditing: cursor and selection in code points
    int editLength = 0;
    glm::ivec2 size{0};          // Resize
};

}  // namespace engine::gl
