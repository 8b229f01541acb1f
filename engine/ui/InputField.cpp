/*
 * Keeps one line of edited text as UTF-8 in `value` and filters both ways in, SetText and the
 * typed text that Update hands to Type, by code point. Both refresh the widgets through Show
 * before raising the change event, so a listener finds the field already up to date. Submitting,
 * losing the selection and being disabled all end in EndEdit, where the isFocused flag lets one
 * edit end just once.
 */
#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Utf8.h"

namespace engine {

namespace {
bool IsControl(char32_t c) { return c < 0x20 || c == 0x7F; }

std::vector<char32_t> Clean(std::string_view text, int limit) {
    std::vector<char32_t> out;
    for (const char32_t c : utf8::Decode(text)) {
        if (IsControl(c)) continue;
        // Counts code points kept so far, after control characters are dropped: with a limit of 3,
        // "a", tab, "bcd" gives "abc".
        if (limit > 0 && out.size() >= static_cast<std::size_t>(limit)) break;
        out.push_back(c);
    }
    return out;
}
}  // namespace

void InputField::SetText(std::string_view text) {
    const std::string cleaned = utf8::Encode(Clean(text, characterLimit));
    if (cleaned == value) return;
    value = cleaned;
    Show();
    changed.Invoke(value);
}

void InputField::Focus() {
    if (!interactable) return;
    if (UiSystem* ui = world().GetService<UiSystem>()) {
        ui->SetSelected(this);
    } else {
        OnSelect();
    }
}

void InputField::OnSelect() {
    if (interactable) isFocused = true;
}

void InputField::OnDeselect() { EndEdit(); }

void InputField::OnDisable() { EndEdit(); }

void InputField::EndEdit() {
    if (!isFocused) return;
    // Cleared before the selection is, because SetSelected can call back through OnDeselect; the
    // second EndEdit then returns at the check above.
    isFocused = false;
    if (UiSystem* ui = world().GetService<UiSystem>(); ui && ui->selected() == this) ui->SetSelected(nullptr);
    endEdit.Invoke(value);
}

void InputField::Update() {
    if (!isFocused) return;
    const Input* input = world().GetService<Input>();
    if (input && !input->inputString().empty()) Type(input->inputString());
}

void InputField::Type(std::string_view typed) {
    std::vector<char32_t> chars = utf8::Decode(value);
    // Compared at the end, so a character typed and deleted within the same frame raises no change
    // event.
    const std::string old = value;
    for (const char32_t c : utf8::Decode(typed)) {
        if (c == U'\b') {
            if (!chars.empty()) chars.pop_back();
        } else if (c == U'\n' || c == U'\r') {
            // The text is stored and shown before the events go out; whatever follows the line
            // break in `typed` is discarded.
            value = utf8::Encode(chars);
            Show();
            if (value != old) changed.Invoke(value);
            submit.Invoke(value);
            EndEdit();
            return;
        } else if (!IsControl(c) && (characterLimit <= 0 || chars.size() < static_cast<std::size_t>(characterLimit))) {
            chars.push_back(c);
        }
    }
    value = utf8::Encode(chars);
    if (value == old) return;
    Show();
    changed.Invoke(value);
}

void InputField::Show() {
    if (Text* shown = textComponent.Get()) shown->text = value;
    if (GameObject* hint = placeholder.Get()) hint->SetActive(value.empty());
}

}  // namespace engine
