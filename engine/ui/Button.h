#pragma once
// Button: raises onClick when clicked (press and release over it, see PointerHandler.h). A button
// that is not interactable still catches the pointer (nothing behind it is clicked) but raises
// nothing. Needs a raycast-target Graphic on its object or below it to be hit.

#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button final : public ComponentOf<Button>, public PointerHandler {
public:
    bool interactable = true;

    UiEvent<>& onClick() { return clicked; }
    const UiEvent<>& onClick() const { return clicked; }
    // Held down right now (for the pressed look).
    bool pressed() const { return isPressed; }

    int PointerInterests() const override { return kClick; }
    void OnPointerDown(const PointerEvent&) override { isPressed = true; }
    void OnPointerUp(const PointerEvent&) override { isPressed = false; }
    void OnPointerClick(const PointerEvent&) override {
        if (interactable) clicked.Invoke();
    }
    void DeclareRefs(RefVisitor& v) override { v(clicked); }

private:
    UiEvent<> clicked;
    bool isPressed = false;
};

}  // namespace engine
