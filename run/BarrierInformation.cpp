#include "run/BarrierInformation.h"

void BarrierInformation::Start() {
    if (!parentBarrier) parentBarrier = gameObject();
}
