#pragma once
// PointerHandler: what a component implements to take pointer events from the UiSystem; any
// component may (the widgets here do, and so can a page's own script):
//
//     class Card final : public engine::ComponentOf<Card>, public engine::PointerHandler {
//         int PointerInterests() const override { return kClick; }
//         void OnPointerClick(const engine::PointerEvent&) override { ... }
//     };
//
// Routing. The pointer hits the top-most drawn Graphic with raycastTarget under it, clipped by
// masks (nothing under it: no event). From that object upward, the first active and enabled
// handler interested in press (kDown, kClick or kHold) owns the press: it gets down, hold each
// later frame while the pointer stays down, and up when it is lifted, wherever the pointer is then.
// A click follows the up when the pointer is lifted over the same handler. The first handler
// interested in kDrag owns dragging: once the pointer has moved kDragThreshold pixels from where it
// went down, it gets begin-drag, drag on each frame the pointer moves, and end-drag on release; if
// it is not the press owner, the press is cancelled then (up, and no click), so a drag on a list
// scrolls it without clicking the row under the finger. The first kSelect handler becomes the
// selection when pressed, and the former selection is told it lost it.

#include <glm/vec2.hpp>

namespace engine {

struct PointerEvent final {
    glm::vec2 position{0.0f};       // screen pixels, y up
    glm::vec2 delta{0.0f};          // since the last frame
    glm::vec2 pressPosition{0.0f};  // where the pointer went down
};

class PointerHandler {
public:
    static constexpr int kDown = 1;
    static constexpr int kClick = 2;
    static constexpr int kHold = 4;
    static constexpr int kDrag = 8;
    static constexpr int kSelect = 16;
    // Pixels the pointer must travel from its press before a drag begins.
    static constexpr float kDragThreshold = 10.0f;

    virtual ~PointerHandler() = default;
    // A mask of the k* values above.
    virtual int PointerInterests() const = 0;

    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerHold(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

protected:
    PointerHandler() = default;
    PointerHandler(const PointerHandler&) = default;
    PointerHandler& operator=(const PointerHandler&) = default;
};

}  // namespace engine
