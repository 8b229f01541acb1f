#pragma once
// A segment template as authored: what TerrainInformation describes, and its contents.

#include "content/CoinLineData.h"
#include "content/SegmentPieceData.h"

#include <optional>
#include <string>
#include <vector>

namespace qv {

struct SegmentTemplateData {
    std::string code;
    float length = 50.0f;
    std::optional<std::vector<std::string>> alternatives;
    int percentAlternative = 0;
    bool supportMenu = true;
    bool twoSide = true;
    bool ground = true;
    bool rails = false;
    std::vector<SegmentPieceData> displays;
    std::vector<SegmentPieceData> insteads;
    std::vector<CoinLineData> coinLines;
    std::vector<CoinLineData> insteadCoinLines;
    std::string sourceFile;  // for log lines
};

}  // namespace qv
