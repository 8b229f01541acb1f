#pragma once
// The fixed texts of every language as the screens read them: entry Modules::indexLanguage of a
// list named by its key. The game's design keeps this table process-wide, like Modules: start-up
// loads it once (Load) and it never changes afterwards. Before Load every text reads as its key.

#include "state/LanguageTable.h"

#include "engine/ui/Font.h"
#include "engine/ui/Sprite.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class AllLanguages final {
public:
    AllLanguages() = delete;

    // The language codes by index, as the profile saves the chosen language.
    static constexpr std::array<std::string_view, LanguageTable::kLanguageCount> listLangShort = {
        "EN", "RU", "FR", "DE", "ES", "PT", "SA", "JP", "KR", "CN", "VN"};
    static constexpr int kChineseIndex = 9;

    // Builds the table from <assets>/lang/all_languages.json, checking font slots against
    // <assets>/lang/fonts.json; `coinBonusInvite` goes into the invitation text.
    static void Load(const std::filesystem::path& assetsDir, int coinBonusInvite);
    static const LanguageTable& Table() { return table; }

    static std::string Text(std::string_view key, int indexLanguage) { return table.Text(key, indexLanguage); }
    static std::string ItemText(std::string_view key, int item, int indexLanguage) {
        return table.ItemText(key, item, indexLanguage);
    }

    // The font slots of a language: A for titles, buttons and labels, B for longer notes. An
    // index outside 0..10 reads the English slot.
    static engine::Font FontA(int indexLanguage) { return {Slot(table.listFontLangA(), indexLanguage)}; }
    static engine::Font FontB(int indexLanguage) { return {Slot(table.listFontLangB(), indexLanguage)}; }

    // ---- resource lists (handed over by ListResourcesGame when the loading scene starts)
    // Per language index: the flag, and the fonts of titles and labels (A) and of longer notes
    // (B), as the resource holder gives them; empty before the hand-over.
    inline static std::vector<engine::Sprite> listIconLang;
    inline static std::vector<engine::Font> listFontLangA;
    inline static std::vector<engine::Font> listFontLangB;

private:
    static std::string Slot(const std::vector<std::string>& slots, int index) {
        if (slots.empty()) return {};
        return slots[index >= 0 && static_cast<std::size_t>(index) < slots.size() ? static_cast<std::size_t>(index) : 0];
    }

    inline static LanguageTable table;
};

}  // namespace qv
