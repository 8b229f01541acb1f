/*
 * Switches mesh renderers down a transform tree, depth first, passing the same stop list to each
 * level.
 */
#include "screens/SetAllRenderer.h"

#include "engine/render/MeshRenderer.h"

#include <algorithm>

namespace qv {

void SetAllRenderer::Apply(engine::Transform& tran, const std::vector<std::string>& nameStop, const bool status) {
    // The stop list is checked for children only, so the starting object is switched even when its
    // own name is listed.
    if (auto* renderer = tran.gameObject().GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(status);
    for (int i = 0; i < tran.childCount(); ++i) {
        engine::Transform& child = *tran.GetChild(i);
        if (std::find(nameStop.begin(), nameStop.end(), child.gameObject().name()) != nameStop.end()) continue;
        Apply(child, nameStop, status);
    }
}

}  // namespace qv
