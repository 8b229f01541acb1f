/*
 * Turns a POSIX locale name into a SystemLanguage, and a SystemLanguage into its name. Detection
 * takes the first locale variable the environment returns and hands its text to the locale parser,
 * which strips the suffixes, splits off the language code and looks it up in a table. Chinese
 * leaves that path early, because its result depends on the script or region after the code.
 * Nothing here keeps state, so calls may come in any order.
 */
#include "engine/device/SystemLanguage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace engine {
namespace {

// Indexed by the numeric value of SystemLanguage, so the order must match the enum exactly: entry
// 10 is "English" because English = 10. Unknown has to stay last, since SystemLanguageName falls
// back to the last entry.
constexpr std::array<std::string_view, 43> kNames = {
    "Afrikaans", "Arabic", "Basque", "Belarusian", "Bulgarian", "Catalan", "Chinese", "Czech", "Danish", "Dutch",
    "English", "Estonian", "Faroese", "Finnish", "French", "German", "Greek", "Hebrew", "Hungarian", "Icelandic",
    "Indonesian", "Italian", "Japanese", "Korean", "Latvian", "Lithuanian", "Norwegian", "Polish", "Portuguese",
    "Romanian", "Russian", "SerboCroatian", "Slovak", "Slovenian", "Spanish", "Swedish", "Thai", "Turkish",
    "Ukrainian", "Vietnamese", "ChineseSimplified", "ChineseTraditional", "Unknown",
};

// ISO 639 codes (and the old ones some systems still use: iw, in) of the languages above.
constexpr std::pair<std::string_view, SystemLanguage> kCodes[] = {
    {"af", SystemLanguage::Afrikaans},   {"ar", SystemLanguage::Arabic},      {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian},  {"bg", SystemLanguage::Bulgarian},   {"ca", SystemLanguage::Catalan},
    {"zh", SystemLanguage::Chinese},     {"cs", SystemLanguage::Czech},       {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},       {"en", SystemLanguage::English},     {"et", SystemLanguage::Estonian},
    {"fo", SystemLanguage::Faroese},     {"fi", SystemLanguage::Finnish},     {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},      {"el", SystemLanguage::Greek},       {"he", SystemLanguage::Hebrew},
    {"iw", SystemLanguage::Hebrew},      {"hu", SystemLanguage::Hungarian},   {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian},  {"in", SystemLanguage::Indonesian},  {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},    {"ko", SystemLanguage::Korean},      {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian},  {"no", SystemLanguage::Norwegian},   {"nb", SystemLanguage::Norwegian},
    {"nn", SystemLanguage::Norwegian},   {"pl", SystemLanguage::Polish},      {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},    {"ru", SystemLanguage::Russian},     {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian}, {"sh", SystemLanguage::SerboCroatian},
    {"sk", SystemLanguage::Slovak},      {"sl", SystemLanguage::Slovenian},   {"es", SystemLanguage::Spanish},
    {"sv", SystemLanguage::Swedish},     {"th", SystemLanguage::Thai},        {"tr", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian},   {"vi", SystemLanguage::Vietnamese},
};

std::string Lower(std::string_view text) {
    std::string out(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char holding a non-ASCII byte can be.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// Works on whole parts between separators, whatever their order or case, so "_CN" and "-Hans-CN"
// both give ChineseSimplified. With no part it knows, the plain Chinese value comes back.
SystemLanguage ChineseOf(std::string_view rest) {
    // `rest` is what follows "zh": "_CN", "-Hant-TW", "_Hans_SG", or nothing.
    const std::string lower = Lower(rest);
    const auto has = [&](std::string_view part) {
        // A hit inside a longer part does not count, so the search resumes one character further
        // on. For "_cn" the hit is at 1, after "_", and 1 + 2 equals the length 3, so it is a
        // whole part; in "_mond" the hit for "mo" is followed by "n" and is rejected.
        for (std::size_t at = lower.find(part); at != std::string::npos; at = lower.find(part, at + 1)) {
            const bool startsPart = at > 0 && (lower[at - 1] == '_' || lower[at - 1] == '-');
            const bool endsPart = at + part.size() == lower.size() || lower[at + part.size()] == '_' ||
                                  lower[at + part.size()] == '-';
            if (startsPart && endsPart) {
                return true;
            }
        }
        return false;
    };
    if (has("hant") || has("tw") || has("hk") || has("mo")) {
        return SystemLanguage::ChineseTraditional;
    }
    if (has("hans") || has("cn") || has("sg")) {
        return SystemLanguage::ChineseSimplified;
    }
    return SystemLanguage::Chinese;
}

}  // namespace

std::string_view SystemLanguageName(SystemLanguage language) {
    // A negative value cast to size_t becomes huge, so the one upper bound check below covers both
    // ends.
    const auto index = static_cast<std::size_t>(language);
    return index < kNames.size() ? kNames[index] : kNames.back();
}

SystemLanguage SystemLanguageOfLocale(std::string_view locale) {
    // Drop the codeset and the modifier: "sr_RS.UTF-8@latin" -> "sr_RS".
    locale = locale.substr(0, locale.find_first_of(".@"));
    // Tested after the codeset is gone, so "C.UTF-8" arrives here as "C". The comparison is
    // case-sensitive, unlike the language code below.
    if (locale.empty() || locale == "C" || locale == "POSIX") {
        return SystemLanguage::English;
    }
    const std::size_t end = locale.find_first_of("_-");
    const std::string language = Lower(locale.substr(0, end));
    // The rest keeps its leading separator, which ChineseOf needs to recognise the first part:
    // "zh_TW" splits into "zh" and "_TW".
    const std::string_view rest = end == std::string_view::npos ? std::string_view() : locale.substr(end);
    if (language == "zh") {
        return ChineseOf(rest);
    }
    for (const auto& [code, value] : kCodes) {
        // The whole code must match, not a prefix, so "fil" is Unknown rather than Finnish.
        if (language == code) {
            return value;
        }
    }
    return SystemLanguage::Unknown;
}

SystemLanguage DetectSystemLanguage(const Environment& environment) {
    // The order is the precedence. The first value found decides even when its language turns out
    // to be Unknown; later variables are not consulted then.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const auto value = environment.Get(name)) {
            return SystemLanguageOfLocale(*value);
        }
    }
    return SystemLanguage::English;
}

}  // namespace engine
