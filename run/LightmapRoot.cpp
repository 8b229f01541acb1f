/*
 * Hands each captured binding to its own Apply as the object wakes.
 */
#include "run/LightmapRoot.h"

namespace qv {

void LightmapRoot::SetAllLightmapData() const {
    for (const CustomLightmapData& data : _datas) data.Apply();
}

}  // namespace qv
