/*
 * Polls the bone and the board count each physics step, and calls SetActive only when the result
 * changes.
 */
#include "run/CheckUseSkis.h"

#include "state/Modules.h"

namespace qv {

void CheckUseSkis::FixedUpdate() {
    if (!boneControllSkis || !meshShowSkis) return;
    const bool show = boneControllSkis->transform().childCount() == 0 && Modules::totalSkis > 0;
    if (meshShowSkis->activeSelf() != show) meshShowSkis->SetActive(show);
}

}  // namespace qv
