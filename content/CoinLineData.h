#pragma once
// A line of coins along one lane of a segment, `count` coins `coinSpacing` apart from `at`.

#include <optional>

namespace qv {

struct CoinLineData {
    int lane = 0;
    float at = 0.0f;
    int count = 0;
    std::optional<float> y;  // centre height; the piece table's coin height when absent
};

}  // namespace qv
