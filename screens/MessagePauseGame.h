#pragma once
// The pause dialog. For now only its language refresh; the dialog itself comes with the screens.

#include "engine/core/World.h"
#include "engine/ui/Text.h"

namespace qv {

class MessagePauseGame final : public engine::ComponentOf<MessagePauseGame> {
public:
    engine::Ref<engine::Text> textSetting;
    engine::Ref<engine::Text> textGoHome;

    // Sets the two button texts to playSetting and playGoHome of the current language, in that
    // language's font A.
    void UpdateLanguages();
    int calls = 0;  // how often it was called

    void DeclareRefs(engine::RefVisitor& v) override { v(textSetting, textGoHome); }
};

}  // namespace qv
