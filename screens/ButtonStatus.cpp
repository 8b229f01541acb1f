/*
 * Switches a button's taps and colours together, in one step that Enable and Disable share.
 */
#include "screens/ButtonStatus.h"

#include "engine/ui/Button.h"

namespace qv {

void ButtonStatus::Apply(const bool enabled) {
    if (auto* button = gameObject().GetComponent<engine::Button>()) button->interactable = enabled;
    if (engine::Image* background = myBackground.Get()) {
        background->color = enabled ? enableColorBackground : disableColorBackground;
    }
    // Caption and icon share this colour; a part that is absent is simply passed over.
    const glm::vec4& caption = enabled ? enableColorText : disableColorText;
    if (engine::Text* text = myText.Get()) text->color = caption;
    if (engine::Image* icon = myIcon.Get()) icon->color = caption;
}

}  // namespace qv
