/*
 * Turns a distance into the share of a surface that fog leaves visible.
 */
#include "engine/render/FogSettings.h"

#include <algorithm>

namespace engine {

float FogSettings::Visibility(float distance) const {
    if (!enabled) return 1.0f;
    // Taken first because the division below needs a span above zero.
    if (endDistance <= startDistance) return distance < endDistance ? 1.0f : 0.0f;
    // With start 100 and end 300, distance 150 gives 150 / 200 = 0.75.
    return std::clamp((endDistance - distance) / (endDistance - startDistance), 0.0f, 1.0f);
}

}  // namespace engine
