#pragma once
// Where content sits inside a box: text in its rectangle, rows in a layout group.

#include <glm/vec2.hpp>

namespace engine {

enum class Alignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// x: 0 left, 0.5 centre, 1 right; y measured from the top: 0 upper, 0.5 middle, 1 lower.
inline glm::vec2 AlignmentFraction(Alignment a) {
    const int i = static_cast<int>(a);
    return {0.5f * static_cast<float>(i % 3), 0.5f * static_cast<float>(i / 3)};
}

}  // namespace engine
