#pragma once
// Holds the curved-world bend and publishes it as global shader values (RenderSettings) while it is
// active and enabled; when it is switched off (its object hidden, the component disabled or
// destroyed) the globals read no bend, and values set meanwhile wait in the controller until it is
// on again. With no controller at all the globals read no bend either. One per scene.

#include "engine/core/World.h"
#include "engine/render/CurvedWorldBend.h"

namespace engine {

class CurvedWorldController final : public ComponentOf<CurvedWorldController> {
public:
    // The global shader value names.
    static constexpr const char* kBendX = "_CurvedWorldBendX";
    static constexpr const char* kBendY = "_CurvedWorldBendY";
    static constexpr const char* kBiasX = "_CurvedWorldBiasX";
    static constexpr const char* kBiasY = "_CurvedWorldBiasY";

    // What the shaders bend by now: the globals as published.
    static CurvedWorldBend Globals(const World& world);

    const CurvedWorldBend& bend() const { return values; }
    void SetBend(const CurvedWorldBend& bend);
    float bendX() const { return values.bendX; }
    float bendY() const { return values.bendY; }
    float biasX() const { return values.biasX; }
    float biasY() const { return values.biasY; }
    void SetBendX(float v);
    void SetBendY(float v);
    void SetBiasX(float v);
    void SetBiasY(float v);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Publish(const CurvedWorldBend& bend);
    void PublishIfOn();

    CurvedWorldBend values;
};

}  // namespace engine
