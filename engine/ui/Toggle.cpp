/*
 * Settles a switch's new value with its group, shows it, turns the other members off and raises
 * its own event last.
 */
#include "engine/ui/Toggle.h"

namespace engine {

ToggleGroup* Toggle::ActiveGroup() const {
    ToggleGroup* g = group.Get();
    return g && g->isActiveAndEnabled() && isActiveAndEnabled() ? g : nullptr;
}

void Toggle::Set(bool value, bool notify) {
    if (value == on) return;
    ToggleGroup* g = ActiveGroup();
    if (!value && g && !g->MayTurnOff(*this)) return;
    // Stored before the others are turned off: each asks MayTurnOff, which needs this one already
    // on.
    on = value;
    ShowCheckmark();
    if (on && g) {
        for (Toggle* other : g->Toggles()) {
            if (other != this) other->Set(false, notify);
        }
    }
    if (notify) changed.Invoke(on);
}

void Toggle::ShowCheckmark() {
    if (Graphic* mark = checkmark.Get()) mark->SetEnabled(on);
}

}  // namespace engine
