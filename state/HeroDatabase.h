#pragma once
// The file form of the hero table: {"hero": {"Hero": {"HeroInfo": [rows]}}}.

#include "state/HeroData.h"

#include "engine/json/JsonRecord.h"

#include <vector>

namespace qv {

struct HeroDatabase final {
    struct HeroDatabaseInner final {
        struct HeroDatabaseTable final {
            std::vector<HeroData> HeroInfo;

            QV_JSON_FIELDS(HeroDatabaseTable, HeroInfo)
        };
        HeroDatabaseTable Hero;
        QV_JSON_FIELDS(HeroDatabaseInner, Hero)
    };
    HeroDatabaseInner hero;
    QV_JSON_FIELDS(HeroDatabase, hero)
};

using HeroDatabaseTable = HeroDatabase::HeroDatabaseInner::HeroDatabaseTable;

}  // namespace qv
