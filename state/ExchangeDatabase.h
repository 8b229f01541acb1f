/*
 * Mirrors the nesting of the JSON with one struct per level, so that the rows can be read straight
 * into ExchangeInfo.
 */
#pragma once
// The file form of the exchange table: {"exchange": {"Exchange": {"ExchangeInfo": [rows]}}}.

#include "state/ExchangeData.h"

#include "engine/json/JsonRecord.h"

#include <vector>

namespace qv {

// The member names match the JSON keys letter for letter, and case alone tells exchange from
// Exchange.
struct ExchangeDatabase final {
    struct ExchangeDatabaseInner final {
        struct ExchangeDatabaseTable final {
            std::vector<ExchangeData> ExchangeInfo;

            QV_JSON_FIELDS(ExchangeDatabaseTable, ExchangeInfo)
        };
        ExchangeDatabaseTable Exchange;
        QV_JSON_FIELDS(ExchangeDatabaseInner, Exchange)
    };
    ExchangeDatabaseInner exchange;
    QV_JSON_FIELDS(ExchangeDatabase, exchange)
};

using ExchangeDatabaseTable = ExchangeDatabase::ExchangeDatabaseInner::ExchangeDatabaseTable;

}  // namespace qv
