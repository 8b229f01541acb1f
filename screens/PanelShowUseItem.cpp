#include "screens/PanelShowUseItem.h"

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"

#include <cmath>

namespace qv {

void PanelShowUseItem::ResetTime(const float min, const float max) {
    timeUseItem = {min, max};
    const int seconds = engine::mathf::RoundToInt(world().random().Range(min, max));
    // Physics steps in that many seconds, rounded up (3 s at 0.02 s a step: 150).
    totalTime = static_cast<int>(std::ceil(static_cast<float>(seconds) / time().fixedDeltaTime - 1e-4f));
    runTimeCool = 0;
}

}  // namespace qv
