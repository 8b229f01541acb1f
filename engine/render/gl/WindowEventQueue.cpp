/*
 * Collects events in a bounded vector that Take hands over whole.
 */
#include "engine/render/gl/WindowEventQueue.h"

#include <algorithm>

namespace engine::gl {

namespace {
bool IsMove(const WindowEvent& e) {
    return e.kind == WindowEventKind::MouseMove || e.kind == WindowEventKind::TouchMove;
}
}  // namespace

void WindowEventQueue::Push(WindowEvent event) {
    // One event leaves for each that arrives at capacity, so the size never passes kCapacity.
    if (events.size() >= kCapacity) {
        const auto move = std::find_if(events.begin(), events.end(), IsMove);
        events.erase(move != events.end() ? move : events.begin());
    }
    events.push_back(std::move(event));
}

std::vector<WindowEvent> WindowEventQueue::Take() {
    std::vector<WindowEvent> taken;
    // Swapping with an empty vector hands over the buffer without copying an event.
    taken.swap(events);
    return taken;
}

}  // namespace engine::gl
