#pragma once
// Input: the world service that turns what the front end (the window, or the test frame driver)
// reports into one snapshot per frame. Events are queued at any time with the Queue* calls and
// taken in OnFrameBegin, the first thing of the frame, so every component of a frame reads the
// same keys, pointer and text whatever its phase; it runs at time scale 0 too.
//
//     auto& input = world.AddService<engine::Input>();
//     if (input.GetKeyDown(engine::KeyCode::Escape)) ...   // went down this frame
//     if (input.pointer().down()) ...                       // primary pointer pressed this frame
//
// No press is lost to a fast tap: when one key (or the pointer) would both go down and come up
// within one frame's events, the snapshot stops before the second change and the rest waits for
// the next frame, so the press shows for one frame and the release in the next.
//
// Text typed this frame is UTF-8; Backspace and Return pressed as keys also add '\b' and '\n' to
// it, so a text field sees typing and deleting in the order they happened.

#include "engine/core/Screen.h"
#include "engine/core/WorldService.h"
#include "engine/input/KeyCode.h"
#include "engine/input/PointerState.h"

#include <glm/vec2.hpp>

#include <array>
#include <deque>
#include <string>
#include <string_view>

namespace engine {

class World;

class Input final : public WorldService {
public:
    explicit Input(World& world) : world(world) {}

    // --- what the front end reports (any time; taken at the next frame's begin)
    void QueueKeyDown(KeyCode key);
    void QueueKeyUp(KeyCode key);
    // Pointer ids: a finger id, or 0 for the mouse. Positions in screen pixels, y up.
    void QueuePointerDown(int id, glm::vec2 position);
    void QueuePointerMove(int id, glm::vec2 position);
    void QueuePointerUp(int id, glm::vec2 position);
    void QueueText(std::string_view utf8);

    // --- this frame's snapshot
    bool GetKey(KeyCode key) const { return keys[Index(key)].held; }
    bool GetKeyDown(KeyCode key) const { return keys[Index(key)].down; }
    bool GetKeyUp(KeyCode key) const { return keys[Index(key)].up; }
    const PointerState& pointer() const { return primary; }
    const std::string& inputString() const { return typed; }
    // The screen size this frame, and whether it differs from the last frame's (canvases read the
    // screen each time they are asked, so a resize rescales them at once).
    int screenWidth() const { return screenNow.width; }
    int screenHeight() const { return screenNow.height; }
    bool screenChanged() const { return resized; }

    void OnFrameBegin() override;
    // Losing the foreground lifts everything held, so no key or finger stays stuck down.
    void OnApplicationPause(bool paused) override;

private:
    enum class EventKind { KeyDown, KeyUp, PointerDown, PointerMove, PointerUp, Text };
    struct Event {
        EventKind kind = EventKind::Text;
        KeyCode key = KeyCode::Space;
        int id = 0;
        glm::vec2 position{0.0f};
        std::string text;
    };
    struct KeyState {
        bool held = false;
        bool down = false;
        bool up = false;
    };

    static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }
    void BeginSnapshot();
    // False when the event must wait for the next frame (see the top of this file).
    bool Apply(const Event& event);
    bool ApplyKey(KeyCode key, bool pressed);
    bool ApplyPointer(const Event& event);
    void ReleaseEverything();

    World& world;
    std::deque<Event> queue;
    std::array<KeyState, static_cast<std::size_t>(KeyCode::Count)> keys{};
    PointerState primary;
    glm::vec2 lastFramePosition{0.0f};
    std::string typed;
    Screen screenNow;
    bool screenKnown = false;
    bool resized = false;
};

}  // namespace engine
