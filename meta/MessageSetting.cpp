/*
 * Fills the settings dialog with the current language's short code, font and flag, skipping a
 * target that is not set.
 */
#include "meta/MessageSetting.h"

#include "state/AllLanguages.h"
#include "state/Modules.h"

#include <algorithm>

namespace qv {

void MessageSetting::StartShowMessage() {
    ++shows;
    // An index outside the table, such as -1, becomes the nearest valid one, so the array access
    // below stays in range.
    const int index = std::clamp(Modules::indexLanguage, 0, LanguageTable::kLanguageCount - 1);
    if (textLanguage) {
        textLanguage->text = std::string(AllLanguages::listLangShort[static_cast<std::size_t>(index)]);
        textLanguage->font = AllLanguages::FontA(index);
    }
    const auto flags = AllLanguages::Table().listIconLang();
    if (imageFlag && static_cast<std::size_t>(index) < flags.size()) {
        imageFlag->sprite = engine::Sprite::Named(flags[static_cast<std::size_t>(index)]);
    }
}

}  // namespace qv
