#pragma once
// One candidate of a chest box's weighted draw without repetition: the award id, its weight and
// the key it was drawn with.

namespace qv {

struct AResClass final {
    int id = 0;
    int weight = 0;
    float newWeight = 0.0f;
};

}  // namespace qv
