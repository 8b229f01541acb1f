/*
 * Table-driven tests that fix how locale names and environment variables turn into a
 * SystemLanguage. The first hands names straight to SystemLanguageOfLocale. The second goes one
 * level up, through DetectSystemLanguage, with an Environment built from a map, so the case sets
 * its own variables. The last pins the enum's integers and the text SystemLanguageName gives for
 * them.
 */
#include "engine/device/SystemLanguage.h"

#include <gtest/gtest.h>

using engine::Environment;
using engine::SystemLanguage;

// For Chinese the region or script picks the form: CN, SG and Hans give Simplified, TW, HK and
// Hant give Traditional, and a bare zh stays the general value. Both _ and - separate the parts.
TEST(SystemLanguage, LocaleNamesMapToThePlatformList) {
    struct Case {
        const char* locale;
        SystemLanguage expected;
    };
    // The language code has to be compared whole: fil cut to two letters would read as fi. An
    // encoding after the dot does not change the answer.
    const Case cases[] = {
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_SG", SystemLanguage::ChineseSimplified},
        {"zh_Hans_CN", SystemLanguage::ChineseSimplified},
        {"zh_TW.Big5", SystemLanguage::ChineseTraditional},
        {"zh_HK.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh-Hant", SystemLanguage::ChineseTraditional},
        {"zh", SystemLanguage::Chinese},
        {"pt_BR.UTF-8", SystemLanguage::Portuguese},
        {"pt_PT", SystemLanguage::Portuguese},
        {"C", SystemLanguage::English},
        {"C.UTF-8", SystemLanguage::English},
        {"POSIX", SystemLanguage::English},
        {"en_GB.UTF-8", SystemLanguage::English},
        {"de_DE@euro", SystemLanguage::German},
        {"sr_RS@latin", SystemLanguage::SerboCroatian},
        {"hr_HR", SystemLanguage::SerboCroatian},
        {"nb_NO.UTF-8", SystemLanguage::Norwegian},
        {"he_IL", SystemLanguage::Hebrew},
        {"cs_CZ", SystemLanguage::Czech},
        {"ru_RU.KOI8-R", SystemLanguage::Russian},
        {"vi_VN", SystemLanguage::Vietnamese},
        {"fil_PH", SystemLanguage::Unknown},
        {"xx", SystemLanguage::Unknown},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::SystemLanguageOfLocale(c.locale), c.expected) << c.locale;
    }
}

TEST(SystemLanguage, LcAllThenLcMessagesThenLangAndEmptyCountsAsUnset) {
    struct Case {
        std::map<std::string, std::string, std::less<>> variables;
        SystemLanguage expected;
    };
    // In the second row the empty LC_ALL is passed over and LC_MESSAGES answers with fr_FR, so
    // LANG is not reached.
    const Case cases[] = {
        {{{"LC_ALL", "ja_JP.UTF-8"}, {"LC_MESSAGES", "fr_FR"}, {"LANG", "de_DE"}}, SystemLanguage::Japanese},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "fr_FR"}, {"LANG", "de_DE"}}, SystemLanguage::French},
        {{{"LC_MESSAGES", ""}, {"LANG", "zh_TW.UTF-8"}}, SystemLanguage::ChineseTraditional},
        {{{"LC_CTYPE", "ko_KR"}}, SystemLanguage::English},  // only the three names count; none means C
        {{}, SystemLanguage::English},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::DetectSystemLanguage(Environment::Of(c.variables)), c.expected);
    }
}

TEST(SystemLanguage, NumberingAndNames) {
    // Numbered in the platform's order: Afrikaans 0, the two Chinese forms 40 and 41, Unknown 42.
    EXPECT_EQ(static_cast<int>(SystemLanguage::Afrikaans), 0);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Vietnamese), 39);
    // An enumerator inserted in the middle shifts those behind it, so these late values catch it.
    EXPECT_EQ(static_cast<int>(SystemLanguage::ChineseSimplified), 40);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Unknown), 42);
    // Names checked across the list, so a name table shifted by one shows.
    const std::pair<SystemLanguage, const char*> names[] = {
        {SystemLanguage::Afrikaans, "Afrikaans"}, {SystemLanguage::English, "English"},
        {SystemLanguage::Norwegian, "Norwegian"}, {SystemLanguage::SerboCroatian, "SerboCroatian"},
        {SystemLanguage::Vietnamese, "Vietnamese"}, {SystemLanguage::ChineseSimplified, "ChineseSimplified"},
        {SystemLanguage::ChineseTraditional, "ChineseTraditional"}, {SystemLanguage::Unknown, "Unknown"},
    };
    for (const auto& [language, name] : names) {
        EXPECT_EQ(engine::SystemLanguageName(language), name);
    }
}
