/*
 * Restarts the chosen side's sparks, and does nothing when that side has no system.
 */
#include "run/PlaySparksSkis.h"

namespace qv {

void PlaySparksSkis::PlayParticle(bool leftSide) {
    engine::ParticleSystem* system = leftSide ? parLeft.Get() : parRight.Get();
    if (!system) return;
    system->Stop();
    system->Play();
}

}  // namespace qv
