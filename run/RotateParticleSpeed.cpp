/*
 * Recomputes the angle each frame, so a resized screen is followed at once.
 */
#include "run/RotateParticleSpeed.h"

#include <algorithm>

namespace qv {

float RotateParticleSpeed::AngleFor(float aspect) const {
    // With numChange 15, aspect 0.6 gives -120; aspect 2 gives -85, held at -110.
    return std::clamp(-120.0f - numChange + numChange * aspect * 1.6666666f, -135.0f, -110.0f);
}

void RotateParticleSpeed::Update() {
    const engine::Screen& screen = world().screen();
    const float aspect = screen.height > 0 ? static_cast<float>(screen.width) / static_cast<float>(screen.height) : 1.0f;
    transform().SetEulerAngles({0.0f, AngleFor(aspect), 0.0f});
}

}  // namespace qv
