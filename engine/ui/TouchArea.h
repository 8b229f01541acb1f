#pragma once
// TouchArea: an invisible pad (give it a raycast-target Image with alpha 0) that reports the press
// of the primary pointer: onDown when it goes down on the area, onHold in each later frame while
// it stays down (wherever it has moved), onUp when it is lifted. Each gets the pointer's screen
// position in pixels; scene-bound calls get their fixed argument and read the position from Input.

#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class TouchArea final : public ComponentOf<TouchArea>, public PointerHandler {
public:
    UiEvent<glm::vec2>& onDown() { return down; }
    UiEvent<glm::vec2>& onHold() { return hold; }
    UiEvent<glm::vec2>& onUp() { return up; }

    int PointerInterests() const override { return kDown | kHold; }
    void OnPointerDown(const PointerEvent& e) override { down.Invoke(e.position); }
    void OnPointerHold(const PointerEvent& e) override { hold.Invoke(e.position); }
    void OnPointerUp(const PointerEvent& e) override { up.Invoke(e.position); }
    void DeclareRefs(RefVisitor& v) override { v(down, hold, up); }

private:
    UiEvent<glm::vec2> down;
    UiEvent<glm::vec2> hold;
    UiEvent<glm::vec2> up;
};

}  // namespace engine
