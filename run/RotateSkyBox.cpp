/*
 * Derives the angle from total game time, so skipped frames cause no lag.
 */
#include "run/RotateSkyBox.h"

#include "state/Modules.h"

namespace qv {

void RotateSkyBox::Update() {
    if (Modules::reducedEffect > 1 || !myMatSky) return;
    myMatSky->SetFloat("_Rotation", time().time * speed);
}

}  // namespace qv
