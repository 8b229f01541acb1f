/*
 * Walks the object tree from each root, gathers the texts of leaf objects into allT, then applies
 * the font to the whole list.
 */
#include "state/ChangeFont.h"

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

namespace qv {

namespace {
// Room kept above the glyphs, in canvas units.
constexpr int kHeightMargin = 10;
}  // namespace

void ChangeFont::ChangeAllTextFont() {
    for (engine::GameObject* root : world().rootObjects()) GetAllChildren(root->transform());
    for (const auto& text : allT) {
        if (!text) continue;
        text->font = font;
        auto* rect = text->gameObject().GetComponent<engine::RectTransform>();
        // A minimum only: font size 30 raises a rectangle of height 32 to 40, while one of height
        // 60 stays as it is.
        const float least = static_cast<float>(text->fontSize + kHeightMargin);
        if (rect && rect->size().y < least) rect->SetSize({rect->size().x, least});
    }
    engine::log::Info("更换完成");
}

// Recursion ends at objects without children; a leaf without a text adds nothing.
void ChangeFont::GetAllChildren(engine::Transform& tran) {
    if (tran.childCount() > 0) {
        for (int i = 0; i < tran.childCount(); ++i) GetAllChildren(*tran.GetChild(i));
        return;
    }
    if (auto* text = tran.gameObject().GetComponent<engine::Text>()) allT.emplace_back(text);
}

}  // namespace qv
