#pragma once
// The file form of the icon table: {"icon": {"Icon": {"IconInfo": [rows]}}}.

#include "state/IconData.h"

#include "engine/json/JsonRecord.h"

#include <vector>

namespace qv {

struct IconDatabase final {
    struct IconDatabaseInner final {
        struct IconDatabaseTable final {
            std::vector<IconData> IconInfo;

            QV_JSON_FIELDS(IconDatabaseTable, IconInfo)
        };
        IconDatabaseTable Icon;
        QV_JSON_FIELDS(IconDatabaseInner, Icon)
    };
    IconDatabaseInner icon;
    QV_JSON_FIELDS(IconDatabase, icon)
};

using IconDatabaseTable = IconDatabase::IconDatabaseInner::IconDatabaseTable;

}  // namespace qv
