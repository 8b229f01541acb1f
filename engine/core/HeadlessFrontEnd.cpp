#include "engine/core/HeadlessFrontEnd.h"

namespace engine {

// Spends one frame of the budget per call; a budget of zero or less runs none.
bool HeadlessFrontEnd::BeginFrame(World&, double& frameSeconds) {
    if (framesLeft <= 0) return false;
    --framesLeft;
    frameSeconds = kFrameSeconds;
    return true;
}

}  // namespace engine
