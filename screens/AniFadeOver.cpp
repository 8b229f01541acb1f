/*
 * Finds the handler for a clip event by name in one table, built on first use and shared by all
 * instances; a handler whose view is gone does nothing.
 */
#include "screens/AniFadeOver.h"

#include "engine/core/MessageTable.h"

namespace qv {

const engine::MessageTable* AniFadeOver::Messages() const {
    static const auto table = engine::MessageTable::Of<AniFadeOver>({
            {"FadeInOver", &AniFadeOver::FadeInOver},
            {"FadeOutOver", &AniFadeOver::FadeOutOver},
            {"OnDialogOpened", &AniFadeOver::FadeInOver},
            {"OnDialogClosed", &AniFadeOver::FadeOutOver},
    });
    return &table;
}

void AniFadeOver::FadeInOver() {
    if (BaseView* page = view.Get()) page->FadeInOver();
}

void AniFadeOver::FadeOutOver() {
    if (BaseView* page = view.Get()) page->FadeOutOver();
}

}  // namespace qv
