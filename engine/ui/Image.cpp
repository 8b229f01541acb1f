/*
 * Stores the fill amount within 0..1, replacing not-a-number before the clamp, which would not
 * catch it.
 */
#include "engine/ui/Image.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Image::SetFillAmount(float amount) {
    if (std::isnan(amount)) {
        log::WarnOnce("image '" + name() + "': fill amount is not a number; 0 is used");
        amount = 0.0f;
    }
    fill = std::clamp(amount, 0.0f, 1.0f);
}

}  // namespace engine
