/*
 * Plays a reward tile's effects when its tween and animation call in by name; the strings in the
 * Messages table must match the names they send.
 */
#include "screens/GetItem.h"

#include "state/Modules.h"

#include "engine/core/MessageTable.h"

namespace qv {
namespace {

// A reference that yields no object is skipped, so a tile lacking one effect still shows the
// others.
void Show(const engine::Ref<engine::GameObject>& object) {
    if (engine::GameObject* shown = object.Get()) shown->SetActive(true);
}

}  // namespace

const engine::MessageTable* GetItem::Messages() const {
    static const auto table = engine::MessageTable::Of<GetItem>({
        {"OnTweenStart", &GetItem::OnTweenStart},
        {"OnTweenCompleteSet", &GetItem::OnTweenCompleteSet},
        {"OnHideFly", &GetItem::OnHideFly},
    });
    return &table;
}

void GetItem::OnTweenStart() {
    Show(fxBoom);
    Modules::PlayAudioClipFree(Modules::getItemSound, false);
}

void GetItem::OnTweenCompleteSet() {
    Show(fxFly);
    Show(cicle);
}

void GetItem::OnHideFly() { gameObject().SetActive(false); }

}  // namespace qv
