#pragma once
// One keyed text (json/language): Chinese players see CN, everyone else EN.

#include "engine/json/JsonRecord.h"

#include <string>

namespace qv {

struct LanguageData final {
    int uniqueId = 0;
    int id = 0;
    std::string LanguageID;  // the text id, such as "m_day"
    std::string CN;
    std::string EN;

    QV_JSON_FIELDS(LanguageData, uniqueId, id, LanguageID, CN, EN)
};

}  // namespace qv
