/*
 * Binds the names that other objects call on the page to its methods, and writes the held
 * hoverboard count to the HUD button.
 */
#include "screens/PageMainGame.h"

#include "state/Modules.h"

#include "engine/core/MessageTable.h"

namespace qv {

const engine::MessageTable* PageMainGame::Messages() const {
    // Built on the first call and shared by all pages: it holds member pointers, not objects.
    static const auto table = engine::MessageTable::Of<PageMainGame>({
            {"InputButtonDown", &PageMainGame::InputButtonDown},
            {"InputButtonStay", &PageMainGame::InputButtonStay},
            {"InputButtonUp", &PageMainGame::InputButtonUp},
            {"ResetDoubleTap", &PageMainGame::ResetDoubleTap},
            {"ClickPlayGame", &PageMainGame::ClickPlayGame},
            {"StartMainGame", &PageMainGame::StartMainGame},
            {"HideCarPolice", &PageMainGame::HideCarPolice},
            {"OnClickUseSkis", &PageMainGame::OnClickUseSkis},
            {"ButtonPauseGameClick", &PageMainGame::ButtonPauseGameClick},
    });
    return &table;
}

void PageMainGame::AddSkis() {
    // `skisText` is updated even when the text widget is unset.
    skisText = std::to_string(Modules::totalSkis);
    if (engine::Text* text = textUseSKis.Get()) text->text = skisText;
}

}  // namespace qv
