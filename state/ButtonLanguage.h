#pragma once
// One entry of the language chooser: a tap tells the chooser which language it stands for.

#include "engine/core/World.h"

namespace qv {

class ButtonLanguage final : public engine::ComponentOf<ButtonLanguage> {
public:
    int indexLang = 0;  // the language index of the entry
    engine::Ref<engine::GameObject> listLanguageBox;  // the chooser's object

    // Sends "ChangeLanguage" with indexLang to the chooser's object.
    void ClickButton();

    void DeclareRefs(engine::RefVisitor& v) override { v(listLanguageBox); }
};

}  // namespace qv
