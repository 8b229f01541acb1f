/*
 * Collects key, pointer and text events in one queue and replays them at the start of each frame
 * into the state the getters read. BeginSnapshot first clears what lasts a single frame, then
 * events are applied in arrival order until one has to wait. Since that one stays at the front,
 * everything behind it waits too and the order is kept across frames.
 */
#include "engine/input/Input.h"

#include "engine/core/World.h"

namespace engine {

void Input::QueueKeyDown(KeyCode key) { queue.push_back({EventKind::KeyDown, key, 0, {}, {}}); }
void Input::QueueKeyUp(KeyCode key) { queue.push_back({EventKind::KeyUp, key, 0, {}, {}}); }
void Input::QueuePointerDown(int id, glm::vec2 position) { queue.push_back({EventKind::PointerDown, {}, id, position, {}}); }
void Input::QueuePointerMove(int id, glm::vec2 position) { queue.push_back({EventKind::PointerMove, {}, id, position, {}}); }
void Input::QueuePointerUp(int id, glm::vec2 position) { queue.push_back({EventKind::PointerUp, {}, id, position, {}}); }
void Input::QueueText(std::string_view utf8) {
    if (!utf8.empty()) queue.push_back({EventKind::Text, {}, 0, {}, std::string(utf8)});
}

void Input::OnFrameBegin() {
    BeginSnapshot();
    while (!queue.empty() && Apply(queue.front())) queue.pop_front();
    // Measured from the last snapshot, so several moves in one frame add up to one delta.
    if (primary.held()) primary.delta = primary.position - lastFramePosition;
    // A pointer that moved away and came back within the frame, say x 10 to 15 to 10, has no net
    // movement and counts as still.
    if (primary.phase == PointerPhase::Moved && primary.delta == glm::vec2(0.0f)) primary.phase = PointerPhase::Stationary;
    lastFramePosition = primary.position;
}

void Input::BeginSnapshot() {
    for (KeyState& k : keys) k.down = k.up = false;
    typed.clear();
    primary.delta = glm::vec2(0.0f);
    if (primary.phase == PointerPhase::Ended) {
        primary.phase = PointerPhase::None;
        primary.id = -1;
    } else if (primary.held()) {
        primary.phase = PointerPhase::Stationary;
    }
    const Screen& s = world.screen();
    // The first frame has no earlier size to compare with, so it never reports a change.
    resized = screenKnown && (s.width != screenNow.width || s.height != screenNow.height);
    screenNow = s;
    screenKnown = true;
}

bool Input::Apply(const Event& event) {
    switch (event.kind) {
        case EventKind::KeyDown: return ApplyKey(event.key, true);
        case EventKind::KeyUp: return ApplyKey(event.key, false);
        case EventKind::Text: typed += event.text; return true;
        default: return ApplyPointer(event);
    }
}

bool Input::ApplyKey(KeyCode key, bool pressed) {
    KeyState& k = keys[Index(key)];
    if (k.held == pressed) return true;  // a repeat of the state it is in
    // Down then up in one frame: the down sets k.down, so the up returns false and is applied next
    // frame, once the flags are cleared.
    if (k.down || k.up) return false;    // it changed already this frame
    k.held = pressed;
    (pressed ? k.down : k.up) = true;
    if (pressed && key == KeyCode::Backspace) typed += '\b';
    if (pressed && key == KeyCode::Return) typed += '\n';
    return true;
}

bool Input::ApplyPointer(const Event& event) {
    const bool changedThisFrame = primary.phase == PointerPhase::Began || primary.phase == PointerPhase::Ended;
    switch (event.kind) {
        case EventKind::PointerDown:
            if (primary.held()) return true;  // a second finger: ignored while the first is down
            if (changedThisFrame) return false;
            primary.phase = PointerPhase::Began;
            primary.id = event.id;
            primary.position = primary.pressPosition = event.position;
            // Restarts the delta at the press point, so the jump from the last hover or lift
            // position is not reported as movement.
            lastFramePosition = event.position;
            return true;
        case EventKind::PointerMove:
            if (!primary.held() || event.id != primary.id) {
                // After a lift the position stays at the release point for the rest of that frame.
                if (!primary.held() && primary.phase != PointerPhase::Ended) primary.position = event.position;  // hover
                return true;
            }
            primary.position = event.position;
            // Began is kept when a move follows the press in the same frame, or down() would miss
            // the press.
            if (primary.phase != PointerPhase::Began) primary.phase = PointerPhase::Moved;
            return true;
        case EventKind::PointerUp:
            if (!primary.held() || event.id != primary.id) return true;
            if (changedThisFrame) return false;
            primary.phase = PointerPhase::Ended;
            primary.position = event.position;
            return true;
        default: return true;
    }
}

void Input::OnApplicationPause(bool paused) {
    if (paused) ReleaseEverything();
}

void Input::ReleaseEverything() {
    // Unapplied events go first: a key press still waiting would otherwise be applied after the
    // pause with no release queued for it. The releases are then built from the current state and
    // show in the next snapshot.
    queue.clear();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].held) queue.push_back({EventKind::KeyUp, static_cast<KeyCode>(i), 0, {}, {}});
    }
    if (primary.held()) queue.push_back({EventKind::PointerUp, {}, primary.id, primary.position, {}});
}

}  // namespace engine
