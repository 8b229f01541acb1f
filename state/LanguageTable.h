#pragma once
// The fixed texts of every language, read from lang/all_languages.json: one list of eleven texts
// per key, indexed by the language index (0 EN, 1 RU, 2 FR, 3 DE, 4 ES, 5 PT, 6 SA, 7 JP, 8 KR,
// 9 CN, 10 VN); nested lists (item, then language); the built texts, joined from pieces and named
// values when the table is built; the languages with their codes, names, flags and font slots.
//
// Reading never fails: an unknown key reads as the key itself, an item past the end or a
// language index outside 0..10 as the key, each logged once. Loading logs what is wrong with the
// file and keeps what can be kept: a text missing in one language takes the English text, a file
// that cannot be read leaves the table empty.

#include "state/MissionDesc.h"

#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class LanguageTable final {
public:
    static constexpr int kLanguageCount = 11;
    using TextList = std::array<std::string, kLanguageCount>;

    // One language of the chooser, in index order.
    struct Language {
        std::string code;   // saved as the chosen language
        std::string name;   // shown by the chooser in its own font
        bool support = true;
        std::string flag;   // sprite name
        std::string fontA;  // font chain for titles, buttons and labels
        std::string fontB;  // font chain for longer notes
    };

    // Values the built texts take when the table is built.
    struct BuildValues {
        int coinBonusInvite = 0;  // coins per invited friend
    };

    // `fontChains`: the chain names a language's font slots may name (lang/fonts.json); empty
    // skips that check.
    static LanguageTable Load(const std::filesystem::path& file, const BuildValues& values,
                              const std::set<std::string, std::less<>>& fontChains = {});
    static LanguageTable Parse(std::string_view text, std::string_view source, const BuildValues& values,
                               const std::set<std::string, std::less<>>& fontChains = {});

    // Entry `indexLanguage` of the list `key` (a plain list or a built text).
    std::string Text(std::string_view key, int indexLanguage) const;
    // Entry `indexLanguage` of item `item` of the nested list `key` (aliases resolved).
    std::string ItemText(std::string_view key, int item, int indexLanguage) const;

    // The whole list, or null for an unknown key.
    const TextList* List(std::string_view key) const;
    // The items of a nested list (an alias gives the lists it names); empty for an unknown key.
    std::vector<const TextList*> Items(std::string_view key) const;
    // Every key in file order (plain, built and nested).
    const std::vector<std::string>& Keys() const { return keys; }

    const std::string& gameName() const { return title; }
    const std::vector<Language>& languages() const { return languageList; }
    // Per-index views of `languages()`, as the screens read them.
    std::vector<std::string> listLangShort() const;
    std::vector<std::string> listLanguage() const;
    std::vector<bool> listSupport() const;
    std::vector<std::string> listIconLang() const;
    std::vector<std::string> listFontLangA() const;
    std::vector<std::string> listFontLangB() const;
    // The made-up player names (not per language).
    const std::vector<std::string>& names() const { return playerNames; }
    const std::vector<MissionDesc>& missionDesc() const { return missionTexts; }

private:
    std::string title;
    std::vector<Language> languageList;
    std::vector<std::string> keys;
    std::map<std::string, TextList, std::less<>> lists;
    std::map<std::string, std::vector<TextList>, std::less<>> nested;
    std::map<std::string, std::vector<std::string>, std::less<>> aliases;
    std::vector<std::string> playerNames;
    std::vector<MissionDesc> missionTexts;
};

}  // namespace qv
