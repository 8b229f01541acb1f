#pragma once
// The settings dialog. For now only what the language chooser asks of it: showing the current
// language's code and flag; the rest of the dialog comes with the meta-game pages.

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace qv {

class MessageSetting final : public engine::ComponentOf<MessageSetting> {
public:
    engine::Ref<engine::Text> textLanguage;  // shows the current language's code
    engine::Ref<engine::Image> imageFlag;    // shows its flag

    // Shows the current language (Modules::indexLanguage) with its code and flag.
    void StartShowMessage();
    int shows = 0;  // how often it was called

    void DeclareRefs(engine::RefVisitor& v) override { ENGINE_FIELDS(v, textLanguage, imageFlag); }
};

}  // namespace qv
