/*
 * Measures the margin between background and text once in Start, then sizes both again in every
 * Update.
 */
#include "state/AutoScaleUILabel.h"

#include "engine/ui/Utf8.h"

namespace qv {

void AutoScaleUILabel::Start() {
    myText = gameObject().GetComponent<engine::Text>();
    const auto* textRect = gameObject().GetComponent<engine::RectTransform>();
    if (background && textRect) deltaWidth = background->size().x - textRect->size().x;
}

void AutoScaleUILabel::Update() {
    auto* textRect = gameObject().GetComponent<engine::RectTransform>();
    if (!background || !myText || !textRect) return;
    const float characters = static_cast<float>(engine::utf8::Length(myText->text));
    const float height = background->size().y;
    background->SetSize({widthStart + widthPerUnit * characters, height});
    // Reads the width just set, so the background must come first: with the defaults, 10
    // characters and a margin of 20, it becomes 170 wide and the text 150.
    textRect->SetSize({background->size().x - deltaWidth, height});
}

}  // namespace qv
