#pragma once
// The primary pointer as one frame's snapshot sees it. Touch and mouse are one pointer: the first
// finger (or the left mouse button) that goes down owns it until it is lifted; other fingers are
// ignored meanwhile. Positions are screen pixels with the origin at the bottom-left, y up.

#include <glm/vec2.hpp>

namespace engine {

enum class PointerPhase {
    None,        // no pointer is down and none was lifted this frame
    Began,       // went down this frame
    Moved,       // down, and moved since the last frame
    Stationary,  // down, and still
    Ended,       // lifted this frame
};

struct PointerState final {
    PointerPhase phase = PointerPhase::None;
    int id = -1;                 // the finger or button id; -1 when none
    glm::vec2 position{0.0f};    // last known position (kept after it is lifted)
    glm::vec2 delta{0.0f};       // movement since the last frame's snapshot
    glm::vec2 pressPosition{0.0f};  // where it went down

    bool down() const { return phase == PointerPhase::Began; }
    bool up() const { return phase == PointerPhase::Ended; }
    // Down now (went down this frame, or earlier and not yet lifted).
    bool held() const { return phase == PointerPhase::Began || phase == PointerPhase::Moved || phase == PointerPhase::Stationary; }
};

}  // namespace engine
