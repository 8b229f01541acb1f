#include "run/ChangeHeightFog.h"

#include "state/Modules.h"

#include "engine/render/RenderSettings.h"

#include <algorithm>

namespace qv {

void ChangeHeightFog::ResetValue() {
    engine::FogSettings& fog = engine::RenderSettings::Of(world()).fog;
    fog.startDistance = fogOrigin.x;
    fog.endDistance = fogOrigin.y;
    if (matBGFakeCity) matBGFakeCity->color = colorOrigin;
}

void ChangeHeightFog::FixedUpdate() {
    if (!Modules::mainCharacter || Modules::statusGame != StatusGame::flyScene) return;
    ApplyHeight(Modules::mainCharacter->transform().position().y);
}

// Below the ground (a negative share) the distances grow past their ground values and the
// opacity past 1, as the straight line gives them.
void ChangeHeightFog::ApplyHeight(float height) {
    const float share = height / maxHeight;
    engine::FogSettings& fog = engine::RenderSettings::Of(world()).fog;
    fog.startDistance = std::max(fogMinValue.x, fogOrigin.x - share * fogOrigin.x);
    fog.endDistance = std::max(fogMinValue.y, fogOrigin.y - share * fogOrigin.y);
    if (matBGFakeCity) matBGFakeCity->color = {colorOrigin.r, colorOrigin.g, colorOrigin.b, std::max(1.0f - share, 0.0f)};
}

}  // namespace qv
