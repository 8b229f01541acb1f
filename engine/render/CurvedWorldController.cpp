/*
 * Each setter stores into `values` first and then publishes all four floats to RenderSettings if
 * the component is on. Enabling publishes the stored values, while disabling publishes zeros over
 * them. Globals reads back from the settings and not from a controller, so it shows what was last
 * published, not what is waiting in `values`.
 */
#include "engine/render/CurvedWorldController.h"

#include "engine/render/RenderSettings.h"

namespace engine {

CurvedWorldBend CurvedWorldController::Globals(const World& world) {
    const RenderSettings* settings = RenderSettings::Find(world);
    // A world without settings reads as four zeros, the unbent world.
    if (!settings) return {};
    return {settings->GlobalFloat(kBendX), settings->GlobalFloat(kBendY), settings->GlobalFloat(kBiasX),
            settings->GlobalFloat(kBiasY)};
}

void CurvedWorldController::SetBend(const CurvedWorldBend& bend) {
    values = bend;
    PublishIfOn();
}

void CurvedWorldController::SetBendX(float v) {
    values.bendX = v;
    PublishIfOn();
}

void CurvedWorldController::SetBendY(float v) {
    values.bendY = v;
    PublishIfOn();
}

void CurvedWorldController::SetBiasX(float v) {
    values.biasX = v;
    PublishIfOn();
}

void CurvedWorldController::SetBiasY(float v) {
    values.biasY = v;
    PublishIfOn();
}

void CurvedWorldController::OnEnable() { Publish(values); }

// Only the globals are zeroed; `values` is kept so that the next OnEnable can restore the bend.
void CurvedWorldController::OnDisable() { Publish({}); }

void CurvedWorldController::PublishIfOn() {
    if (isActiveAndEnabled()) Publish(values);
}

void CurvedWorldController::Publish(const CurvedWorldBend& bend) {
    RenderSettings& settings = RenderSettings::Of(world());
    settings.SetGlobalFloat(kBendX, bend.bendX);
    settings.SetGlobalFloat(kBendY, bend.bendY);
    settings.SetGlobalFloat(kBiasX, bend.biasX);
    settings.SetGlobalFloat(kBiasY, bend.biasY);
}

}  // namespace engine
