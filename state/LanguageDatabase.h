/*
 * Gives each object level of the file its own struct and keeps the keyed texts in the innermost
 * one.
 */
#pragma once
// The file form of the language table: {"language": {"Language": {"LanguageInfo": [rows]}}}.

#include "state/LanguageData.h"

#include "engine/json/JsonRecord.h"

#include <vector>

namespace qv {

struct LanguageDatabase final {
    struct LanguageDatabaseInner final {
        struct LanguageDatabaseTable final {
            std::vector<LanguageData> LanguageInfo;

            QV_JSON_FIELDS(LanguageDatabaseTable, LanguageInfo)
        };
        LanguageDatabaseTable Language;
        QV_JSON_FIELDS(LanguageDatabaseInner, Language)
    };
    // The lower-case member is the outer key and the capitalised one inside it the second, so the
    // two are not interchangeable.
    LanguageDatabaseInner language;
    QV_JSON_FIELDS(LanguageDatabase, language)
};

using LanguageDatabaseTable = LanguageDatabase::LanguageDatabaseInner::LanguageDatabaseTable;

}  // namespace qv
