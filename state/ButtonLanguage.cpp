/*
 * Passes a tap on to the chooser by message name, and does nothing while no chooser is set.
 */
#include "state/ButtonLanguage.h"

namespace qv {

void ButtonLanguage::ClickButton() {
    if (listLanguageBox) listLanguageBox->SendMessage("ChangeLanguage", indexLang);
}

}  // namespace qv
