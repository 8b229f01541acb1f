/*
 * Makes an object without a set root its own root.
 */
#include "run/BarrierInformation.h"

namespace qv {

void BarrierInformation::Start() {
    if (!parentBarrier) parentBarrier = gameObject();
}

}  // namespace qv
