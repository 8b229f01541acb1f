/*
 * Mirrors the chestbox file one struct per JSON level, down to the list of rows. The member names
 * match the file's keys, including their capitals, so renaming a member means changing the file as
 * well.
 */
#pragma once
// The file form of the chestbox table: {"chestbox": {"ChestBox": {"ChestBoxInfo": [rows]}}}.

#include "state/ChestBoxData.h"

#include "engine/json/JsonRecord.h"

#include <vector>

namespace qv {

struct ChestBoxDatabase final {
    struct ChestBoxDatabaseInner final {
        struct ChestBoxDatabaseTable final {
            std::vector<ChestBoxData> ChestBoxInfo;

            QV_JSON_FIELDS(ChestBoxDatabaseTable, ChestBoxInfo)
        };
        ChestBoxDatabaseTable ChestBox;
        QV_JSON_FIELDS(ChestBoxDatabaseInner, ChestBox)
    };
    ChestBoxDatabaseInner chestbox;
    QV_JSON_FIELDS(ChestBoxDatabase, chestbox)
};

using ChestBoxDatabaseTable = ChestBoxDatabase::ChestBoxDatabaseInner::ChestBoxDatabaseTable;

}  // namespace qv
