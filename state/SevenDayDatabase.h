/*
 * Mirrors the nesting of the table's JSON with one struct per level, so the rows are reached as
 * sevenday.SevenDay.SevenDayInfo.
 */
#pragma once
// The file form of the sevenday table: {"sevenday": {"SevenDay": {"SevenDayInfo": [rows]}}}.

#include "state/SevenDayData.h"

#include "engine/json/JsonRecord.h"

#include <vector>

namespace qv {

// Member names match the file's keys, capitals included, so a rename here must keep to the file
// form.
struct SevenDayDatabase final {
    struct SevenDayDatabaseInner final {
        struct SevenDayDatabaseTable final {
            std::vector<SevenDayData> SevenDayInfo;

            QV_JSON_FIELDS(SevenDayDatabaseTable, SevenDayInfo)
        };
        SevenDayDatabaseTable SevenDay;
        QV_JSON_FIELDS(SevenDayDatabaseInner, SevenDay)
    };
    SevenDayDatabaseInner sevenday;
    QV_JSON_FIELDS(SevenDayDatabase, sevenday)
};

using SevenDayDatabaseTable = SevenDayDatabase::SevenDayDatabaseInner::SevenDayDatabaseTable;

}  // namespace qv
