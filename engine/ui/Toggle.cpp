#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
    if (value == on) return;
    SetIsOnWithoutNotify(value);
    changed.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    on = value;
    ShowCheckmark();
}

void Toggle::ShowCheckmark() {
    if (Graphic* mark = checkmark.Get()) mark->SetEnabled(on);
}

}  // namespace engine
