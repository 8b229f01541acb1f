#pragma once
// InputField: one line of text entry. A click focuses it (it becomes the UiSystem's selection);
// while focused it takes the frame's typed text in its Update: characters are appended up to
// `characterLimit` code points (0: no limit; the rest of a paste is dropped), '\b' deletes the last
// character, '\n' or '\r' submits (onSubmit, then onEndEdit, and the focus ends). Pressing
// elsewhere ends the edit too (onEndEdit). Other control characters and invalid UTF-8 are
// dropped. The `textComponent` shows the text, `placeholder` is shown while it is empty.

#include "engine/ui/PointerHandler.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

#include <string>

namespace engine {

class InputField final : public ComponentOf<InputField>, public PointerHandler {
public:
    bool interactable = true;
    int characterLimit = 0;
    Ref<Text> textComponent;
    Ref<GameObject> placeholder;

    const std::string& text() const { return value; }
    // Cleaned and cut to the limit like typed text; raises onValueChanged when it changes.
    void SetText(std::string_view text);
    bool focused() const { return isFocused; }
    // Focuses the field as a click does (through the UiSystem, which ends any other edit).
    void Focus();

    UiEvent<std::string>& onValueChanged() { return changed; }
    UiEvent<std::string>& onEndEdit() { return endEdit; }
    UiEvent<std::string>& onSubmit() { return submit; }

    int PointerInterests() const override { return kClick | kSelect; }
    void OnPointerClick(const PointerEvent&) override {}
    void OnSelect() override;
    void OnDeselect() override;
    void DeclareRefs(RefVisitor& v) override { v(textComponent, placeholder, changed, endEdit, submit); }

protected:
    void OnEnable() override { Show(); }
    void OnDisable() override;
    void Update() override;

private:
    void Type(std::string_view typed);
    void EndEdit();
    void Show();

    std::string value;
    bool isFocused = false;
    UiEvent<std::string> changed;
    UiEvent<std::string> endEdit;
    UiEvent<std::string> submit;
};

}  // namespace engine
