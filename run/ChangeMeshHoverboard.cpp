/*
 * Compares ids on each enable, so a changed selection shows once this object is enabled again.
 */
#include "run/ChangeMeshHoverboard.h"

#include "state/Modules.h"

#include "engine/render/MeshRenderer.h"

namespace qv {

void ChangeMeshHoverboard::OnEnable() {
    engine::Transform* parent = transform().parent();
    if (!parent) return;
    for (const SetupMeshHoverboard& entry : listHoverboard) {
        if (entry.id != Modules::codeSkisUse) continue;
        if (auto* renderer = parent->gameObject().GetComponent<engine::MeshRenderer>()) {
            renderer->mesh = entry.mesh;
            renderer->SetSharedMaterial(entry.material);
        }
        // The first match ends the search; a later entry with the same id is ignored.
        return;
    }
}

}  // namespace qv
