/*
 * Finds a page's named child for PageLookup::Find, trying the direct lookup first and searching
 * deeper only when that fails.
 */
#include "state/PageLookup.h"

#include "state/Extend.h"

#include "engine/core/Transform.h"

namespace qv {

engine::GameObject* PageLookup::NamedChild(const engine::GameObject* root, const std::string_view childName) {
    if (!root) return nullptr;
    const engine::Transform& tran = root->transform();
    engine::Transform* child = tran.Find(childName);
    // Stops at the first branch with a match.
    for (int i = 0; !child && i < tran.childCount(); ++i) child = Extend::FindInAllChild(tran.GetChild(i), childName);
    return child ? &child->gameObject() : nullptr;
}

}  // namespace qv
