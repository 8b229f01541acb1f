#pragma once
// The language of the user's system, as the platform lists them: numbered 0 (Afrikaans) to 42
// (Unknown), alphabetical by English name, with the two written forms of Chinese and Unknown at
// the end.

#include "engine/device/Environment.h"

#include <string_view>

namespace engine {

enum class SystemLanguage {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};

// The value's name as written above ("SerboCroatian", "ChineseSimplified").
std::string_view SystemLanguageName(SystemLanguage language);

// The language of a POSIX locale name such as "pt_BR.UTF-8" or "sr_RS@latin":
// - zh_CN, zh_SG and zh_Hans are ChineseSimplified; zh_TW, zh_HK, zh_MO and zh_Hant are
//   ChineseTraditional; a bare "zh" is Chinese;
// - every regional form is its language (pt_BR is Portuguese, en_GB English);
// - "C" and "POSIX" (and C.UTF-8) are English: their messages are English, and a machine without
//   a configured locale is taken to be an English one;
// - Norwegian covers no, nb and nn; SerboCroatian covers sr, hr, bs and sh;
// - anything else is Unknown.
SystemLanguage SystemLanguageOfLocale(std::string_view locale);

// The language from LC_ALL, else LC_MESSAGES, else LANG (the first that is set and not empty),
// read without touching the process locale (which would change how numbers are formatted).
// None set means the C locale, so English.
SystemLanguage DetectSystemLanguage(const Environment& environment);

}  // namespace engine
