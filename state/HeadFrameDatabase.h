/*
 * Mirrors the nesting of the file with three structs, the innermost holding the head icons and
 * frames.
 */
#pragma once
// The file form of the headframe table: {"headframe": {"HeadFrame": {"HeadFrameInfo": [rows]}}}.

#include "state/HeadFrameData.h"

#include "engine/json/JsonRecord.h"

#include <vector>

namespace qv {

struct HeadFrameDatabase final {
    struct HeadFrameDatabaseInner final {
        struct HeadFrameDatabaseTable final {
            std::vector<HeadFrameData> HeadFrameInfo;

            QV_JSON_FIELDS(HeadFrameDatabaseTable, HeadFrameInfo)
        };
        // Held by value, so the table struct has to be complete above this line; the same goes for
        // the level outside it.
        HeadFrameDatabaseTable HeadFrame;
        QV_JSON_FIELDS(HeadFrameDatabaseInner, HeadFrame)
    };
    HeadFrameDatabaseInner headframe;
    QV_JSON_FIELDS(HeadFrameDatabase, headframe)
};

using HeadFrameDatabaseTable = HeadFrameDatabase::HeadFrameDatabaseInner::HeadFrameDatabaseTable;

}  // namespace qv
