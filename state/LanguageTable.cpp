/*
 * Turns the JSON file of all languages into a table and answers text queries by key and language
 * index. Load reads the file and hands its text to Parse, which takes the title first, then the
 * languages, the keyed fields, the player names and the mission texts. Text and ItemText go
 * through List and Items and return the key when there is no such text. Each TextList has one
 * string per language index, and gaps are filled while parsing, so later lookups need no fallback
 * between languages.
 */
#include "state/LanguageTable.h"

#include "state/TableLoader.h"

#include "engine/core/Log.h"
#include "engine/json/Json.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string_view>

namespace qv {
namespace {

using TextList = LanguageTable::TextList;

// The codes of the language indexes, which the file's languages and text objects must follow.
constexpr std::array<std::string_view, LanguageTable::kLanguageCount> kCodes = {"EN", "RU", "FR", "DE", "ES", "PT",
                                                                                 "SA", "JP", "KR", "CN", "VN"};

// Gives the fallback for a missing key and also for a value that is not a string, so a number in a
// text cell reads as absent.
std::string StringOr(const nlohmann::json& object, std::string_view key, std::string fallback = {}) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : fallback;
}

// A text object {"EN": ..., ..., "VN": ...}. A missing or empty entry takes the English text (or,
// without one, `key`), logged with where it sits.
TextList ReadTextObject(const nlohmann::json& object, const std::string& where, std::string_view source) {
    TextList list;
    if (!object.is_object()) {
        engine::log::Warn("{}: {} is not a text object; its key is shown", source, where);
        list.fill(where);
        return list;
    }
    // Read before the loop because any language may need it. With EN "Play" and no RU, index 1
    // becomes "Play"; with neither, it becomes the where text.
    const std::string english = StringOr(object, "EN");
    for (std::size_t i = 0; i < kCodes.size(); ++i) {
        list[i] = StringOr(object, kCodes[i]);
        if (list[i].empty()) {
            engine::log::Warn("{}: {} has no {} text; the English one is shown", source, where, kCodes[i]);
            list[i] = english.empty() ? where : english;
        }
    }
    return list;
}

// A built text: pieces and named values joined in order, per language.
TextList BuildText(const nlohmann::json& parts, const std::string& key, const std::string& gameName,
                   const LanguageTable::BuildValues& values, std::string_view source) {
    // Starts with an empty string per language and appends each piece. The parts {"text": {"EN":
    // "Get "}} and {"value": "coinBonusInvite"} with the value 500 give "Get 500" in English.
    TextList list;
    if (!parts.is_array()) {
        engine::log::Warn("{}: built text {} has no pieces; its key is shown", source, key);
        list.fill(key);
        return list;
    }
    for (const auto& part : parts) {
        // New for each part, so a part with an unknown value name is logged and adds nothing.
        TextList piece;
        if (part.is_object() && part.contains("text")) {
            piece = ReadTextObject(part["text"], key, source);
        } else {
            const std::string name = part.is_object() ? StringOr(part, "value") : std::string();
            if (name == "gameName") {
                piece.fill(gameName);
            } else if (name == "coinBonusInvite") {
                piece.fill(std::to_string(values.coinBonusInvite));
            } else {
                engine::log::Warn("{}: built text {} names an unknown value \"{}\"", source, key, name);
            }
        }
        for (std::size_t i = 0; i < list.size(); ++i) list[i] += piece[i];
    }
    return list;
}

}  // namespace

LanguageTable LanguageTable::Load(const std::filesystem::path& file, const BuildValues& values,
                                  const std::set<std::string, std::less<>>& fontChains) {
    const auto text = TableLoader::ReadText(file);
    if (!text) {
        engine::log::Error("lang/all_languages: cannot read {}; every text shows its key", file.string());
        // With an empty table the game can go on, since Text then returns each key it is asked
        // for.
        return {};
    }
    return Parse(*text, "lang/all_languages", values, fontChains);
}

LanguageTable LanguageTable::Parse(std::string_view text, std::string_view source, const BuildValues& values,
                                   const std::set<std::string, std::less<>>& fontChains) {
    LanguageTable table;
    std::string error;
    const auto document = engine::json::ParseObject(text, source, error);
    if (!document) return table;
    const nlohmann::json& root = *document;

    // Has to come before the fields, because BuildText puts this title into the texts that name
    // gameName.
    table.title = StringOr(root, "gameName");
    if (table.title.empty()) engine::log::Warn("{}: no gameName", source);

    const nlohmann::json languages = root.value("languages", nlohmann::json::array());
    // Goes through the expected codes, not the entries of the file, so languageList gets one entry
    // per index. A file with 9 languages leaves indexes 9 and 10 as CN and VN without flag or
    // fonts; entries past the eleventh are not read.
    for (std::size_t i = 0; i < kCodes.size(); ++i) {
        Language language;
        if (i < languages.size() && languages[i].is_object()) {
            const auto& entry = languages[i];
            language.code = StringOr(entry, "code");
            language.name = StringOr(entry, "name", language.code);
            language.support = entry.value("support", true);
            language.flag = StringOr(entry, "flag");
            language.fontA = StringOr(entry, "fontA");
            language.fontB = StringOr(entry, "fontB");
        }
        // The position decides the language, as each TextList uses the same order. A different
        // code is replaced, while the entry's flag, fonts and any name it has stay.
        if (language.code != kCodes[i]) {
            engine::log::Warn("{}: language {} should be {} but is \"{}\"", source, i, kCodes[i], language.code);
            language.code = std::string(kCodes[i]);
            if (language.name.empty()) language.name = language.code;
        }
        for (const std::string* font : {&language.fontA, &language.fontB}) {
            // An empty fontChains set turns this check off. An unknown chain is only logged and
            // stays in the entry.
            if (!fontChains.empty() && !fontChains.contains(*font)) {
                engine::log::Warn("{}: language {} names an unknown font chain \"{}\"", source, language.code, *font);
            }
        }
        table.languageList.push_back(std::move(language));
    }
    if (languages.size() != kCodes.size()) {
        engine::log::Warn("{}: {} languages instead of 11", source, languages.size());
    }

    const nlohmann::json fields = root.value("fields", nlohmann::json::array());
    for (const auto& field : fields) {
        const std::string key = field.is_object() ? StringOr(field, "key") : std::string();
        if (key.empty()) {
            engine::log::Warn("{}: a field without a key is skipped", source);
            continue;
        }
        // The three maps share one set of keys, so a key stored as a text cannot come back as
        // items or as an alias.
        if (table.lists.contains(key) || table.nested.contains(key) || table.aliases.contains(key)) {
            engine::log::Warn("{}: {} appears twice; the first is kept", source, key);
            continue;
        }
        // The forms are tried in this order and the first match wins: a field with both text and
        // parts uses its text.
        if (field.contains("text")) {
            table.lists[key] = ReadTextObject(field["text"], key, source);
        } else if (field.contains("parts")) {
            table.lists[key] = BuildText(field["parts"], key, table.title, values, source);
        } else if (field.contains("items") && field["items"].is_array()) {
            auto& items = table.nested[key];
            for (std::size_t i = 0; i < field["items"].size(); ++i) {
                const auto& item = field["items"][i];
                // The third item of a key "tips" becomes "tips[2]", which serves as its place in
                // the log and as its last fallback text.
                const std::string where = key + "[" + std::to_string(i) + "]";
                // An object item has to hold its texts under "text". Without them ReadTextObject
                // fills the item with its place, so the items after it keep their index.
                items.push_back(ReadTextObject(item.is_object() ? item.value("text", nlohmann::json()) : item, where, source));
            }
        } else if (field.contains("aliasOf") && field["aliasOf"].is_array()) {
            auto& names = table.aliases[key];
            for (const auto& name : field["aliasOf"]) names.push_back(name.is_string() ? name.get<std::string>() : "");
        } else {
            engine::log::Warn("{}: {} holds no text, items, alias or pieces; its key is shown", source, key);
            table.lists[key].fill(key);
        }
        // Reached only by fields that were stored, so keys names each of them once, in file order.
        table.keys.push_back(key);
    }
    // Waits until all fields are read, because an alias may stand before the lists it names. Only
    // entries of lists count here; the name of an items field or of another alias is reported.
    for (const auto& [key, names] : table.aliases) {
        for (const std::string& name : names) {
            if (!table.lists.contains(name)) engine::log::Warn("{}: {} names an unknown list \"{}\"", source, key, name);
        }
    }

    for (const auto& name : root.value("names", nlohmann::json::array())) {
        if (name.is_string()) table.playerNames.push_back(name.get<std::string>());
    }
    for (const auto& record : root.value("missionDesc", nlohmann::json::array())) {
        if (!record.is_object()) continue;
        MissionDesc desc;
        desc.id = record.value("id", 0);
        desc.type = record.value("type", 0);
        // A record with id 7 and no text object gets "missionDesc 7" in each language.
        const TextList texts = ReadTextObject(record.value("text", nlohmann::json()),
                                              "missionDesc " + std::to_string(desc.id), source);
        desc.desc.assign(texts.begin(), texts.end());
        table.missionTexts.push_back(std::move(desc));
    }
    return table;
}

std::string LanguageTable::Text(std::string_view key, int indexLanguage) const {
    const TextList* list = List(key);
    // Valid indexes run from 0 to 10. The lower bound matters for the cast below, which would turn
    // -1 into a huge position.
    if (!list || indexLanguage < 0 || indexLanguage >= kLanguageCount) {
        engine::log::WarnOnce("text " + std::string(key) + " at language " + std::to_string(indexLanguage) +
                              " does not exist; its key is shown");
        return std::string(key);
    }
    return (*list)[static_cast<std::size_t>(indexLanguage)];
}

std::string LanguageTable::ItemText(std::string_view key, int item, int indexLanguage) const {
    const auto items = Items(key);
    // An unknown key needs no test of its own: Items then gives an empty list, and any item number
    // lies past its end.
    if (item < 0 || static_cast<std::size_t>(item) >= items.size() || indexLanguage < 0 ||
        indexLanguage >= kLanguageCount) {
        engine::log::WarnOnce("text " + std::string(key) + "[" + std::to_string(item) + "] at language " +
                              std::to_string(indexLanguage) + " does not exist; its key is shown");
        return std::string(key);
    }
    return (*items[static_cast<std::size_t>(item)])[static_cast<std::size_t>(indexLanguage)];
}

// The pointer leads into the table itself, so it must not be kept longer than the table.
const LanguageTable::TextList* LanguageTable::List(std::string_view key) const {
    const auto found = lists.find(key);
    return found == lists.end() ? nullptr : &found->second;
}

// Gives pointers into the table for a key with its own items as well as for an alias, and an empty
// vector for any other key. Alias names without a list are left out, so positions count only the
// lists found.
std::vector<const LanguageTable::TextList*> LanguageTable::Items(std::string_view key) const {
    std::vector<const TextList*> items;
    if (const auto found = nested.find(key); found != nested.end()) {
        for (const TextList& item : found->second) items.push_back(&item);
    } else if (const auto alias = aliases.find(key); alias != aliases.end()) {
        for (const std::string& name : alias->second) {
            if (const TextList* list = List(name)) items.push_back(list);
        }
    }
    return items;
}

namespace {
// Copies one property of each language, in index order. The element type is what get returns,
// without reference or const; decltype does not evaluate its operand, so front() is not called on
// an empty list.
template <class Get>
auto Column(const std::vector<LanguageTable::Language>& languages, Get get) {
    std::vector<std::remove_cvref_t<decltype(get(languages.front()))>> out;
    for (const auto& language : languages) out.push_back(get(language));
    return out;
}
}  // namespace

// Like the five methods below, builds a new vector on each call. Positions are language indexes,
// and the result is empty if the file could not be read or parsed.
std::vector<std::string> LanguageTable::listLangShort() const {
    return Column(languageList, [](const Language& l) { return l.code; });
}
std::vector<std::string> LanguageTable::listLanguage() const {
    return Column(languageList, [](const Language& l) { return l.name; });
}
std::vector<bool> LanguageTable::listSupport() const {
    return Column(languageList, [](const Language& l) { return l.support; });
}
std::vector<std::string> LanguageTable::listIconLang() const {
    return Column(languageList, [](const Language& l) { return l.flag; });
}
std::vector<std::string> LanguageTable::listFontLangA() const {
    return Column(languageList, [](const Language& l) { return l.fontA; });
}
std::vector<std::string> LanguageTable::listFontLangB() const {
    return Column(languageList, [](const Language& l) { return l.fontB; });
}

}  // namespace qv
