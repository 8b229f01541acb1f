/*
 * Chooses between the engine's single-object and recursive layer calls by includeChildren.
 */
#include "screens/SetLayer.h"

namespace qv {

void SetLayer::Apply(engine::GameObject& parent, const std::string_view layerName, const bool includeChildren) {
    if (includeChildren) {
        parent.SetLayerRecursively(layerName);
    } else {
        parent.SetLayer(layerName);
    }
}

}  // namespace qv
