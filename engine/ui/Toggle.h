#pragma once
// Toggle: an on/off switch. A click flips it when interactable; every change of isOn (by click or
// by SetIsOn) raises onValueChanged with the new value, and shows or hides `checkmark`.

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Toggle final : public ComponentOf<Toggle>, public PointerHandler {
public:
    bool interactable = true;
    Ref<Graphic> checkmark;

    bool isOn() const { return on; }
    void SetIsOn(bool value);
    // For restoring a saved state without raising the event.
    void SetIsOnWithoutNotify(bool value);
    UiEvent<bool>& onValueChanged() { return changed; }

    int PointerInterests() const override { return kClick; }
    void OnPointerClick(const PointerEvent&) override {
        if (interactable) SetIsOn(!on);
    }
    void DeclareRefs(RefVisitor& v) override { v(checkmark, changed); }

protected:
    void OnEnable() override { ShowCheckmark(); }

private:
    void ShowCheckmark();

    bool on = false;
    UiEvent<bool> changed;
};

}  // namespace engine
