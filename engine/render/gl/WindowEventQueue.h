#pragma once
// The events of one frame, in arrival order. The window fills it at the start of each frame
// (SdlFrontEnd::BeginFrame, before the world steps) and empties it at the start of the next, so
// whoever reads it during the frame sees exactly that frame's events once. A frame keeps at most
// kCapacity events; beyond that the oldest moves are dropped first, then anything oldest.

#include "engine/render/gl/WindowEvent.h"

#include <cstddef>
#include <vector>

namespace engine::gl {

class WindowEventQueue final {
public:
    static constexpr std::size_t kCapacity = 1024;

    void Push(WindowEvent event);
    // Hands the frame's events over and leaves the queue empty.
    std::vector<WindowEvent> Take();
    void Clear() { events.clear(); }
    const std::vector<WindowEvent>& pending() const { return events; }

private:
    std::vector<WindowEvent> events;
};

}  // namespace engine::gl
