#pragma once
// One offer of the event-item exchange (json/exchange).

#include "engine/json/JsonRecord.h"

#include <string>

namespace qv {

struct ExchangeData final {
    int uniqueId = 0;
    int id = 0;
    int exchangeId = 0;  // a cloth id (30001 to 39999) is unlocked; any other item id is granted exchangeCount times
    int exchangeCount = 0;
    std::string name;  // keyed text id
    int needCount = 0;  // event items paid
    std::string desc;  // keyed text id

    QV_JSON_FIELDS(ExchangeData, uniqueId, id, exchangeId, exchangeCount, name, needCount, desc)
};

}  // namespace qv
