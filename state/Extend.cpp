/*
 * Searches a transform's hierarchy depth first by recursion, and replaces a click event's run-time
 * listeners with a single one.
 */
#include "state/Extend.h"

#include "engine/core/World.h"

namespace qv {

engine::Transform* Extend::FindInAllChild(engine::Transform& tran, std::string_view name) {
    if (tran.gameObject().name() == name) return &tran;
    for (int i = 0; i < tran.childCount(); ++i) {
        if (engine::Transform* found = FindInAllChild(*tran.GetChild(i), name)) return found;
    }
    return nullptr;
}

engine::Transform* Extend::FindInAllChild(engine::Transform* tran, std::string_view name) {
    return tran ? FindInAllChild(*tran, name) : nullptr;
}

void Extend::SetListener(engine::UiEvent<>& onClick, std::function<void()> callback) {
    // Must come before AddListener, or the new callback would be removed with the old ones.
    onClick.RemoveAllListeners();
    onClick.AddListener(std::move(callback));
}

}  // namespace qv
