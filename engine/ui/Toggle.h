#pragma once
// Toggle: an on/off switch. A click flips it when interactable; every change of isOn (by click or
// by SetIsOn) raises onValueChanged with the new value, and shows or hides `checkmark`. In a
// `group` (ToggleGroup) turning it on turns the group's other toggles off first, and the group may
// keep it from going off (see ToggleGroup).

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Toggle final : public ComponentOf<Toggle>, public PointerHandler {
public:
    bool interactable = true;
    Ref<Graphic> checkmark;
    Ref<ToggleGroup> group;

    bool isOn() const { return on; }
    void SetIsOn(bool value) { Set(value, true); }
    // For restoring a saved state without raising the event (the group's others go off silently).
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    UiEvent<bool>& onValueChanged() { return changed; }

    int PointerInterests() const override { return kClick; }
    void OnPointerClick(const PointerEvent&) override {
        if (interactable) SetIsOn(!on);
    }
    void DeclareRefs(RefVisitor& v) override { v(checkmark, group, changed); }

protected:
    void OnEnable() override { ShowCheckmark(); }

private:
    void Set(bool value, bool notify);
    // The group it counts in now: set, and both it and this toggle active and enabled.
    ToggleGroup* ActiveGroup() const;
    void ShowCheckmark();

    bool on = false;
    UiEvent<bool> changed;
};

}  // namespace engine
