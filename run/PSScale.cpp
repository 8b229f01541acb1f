/*
 * Switches each system found to local scaling and overwrites its scale, so repeated calls do not
 * add up: with 2 it stays 2.
 */
#include "run/PSScale.h"

#include "engine/render/ParticleSystem.h"

namespace qv {

void PSScale::Test() {
    for (engine::ParticleSystem* system : GetComponentsInChildren<engine::ParticleSystem>(true)) {
        system->scalingMode = engine::ParticleScalingMode::Local;
        system->transform().SetLocalScale({psScaleFloat, psScaleFloat, psScaleFloat});
    }
}

}  // namespace qv
