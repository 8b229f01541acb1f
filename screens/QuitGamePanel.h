#pragma once
// The quit box of the menu's back key, opened through the top bar (TopMenuPannel::
// OnShowQuitGamePanel). Quit ends the game through the application's quit request (the window
// closes, raising pause first, and the program exits 0); Cancel closes the box.

#include "engine/core/World.h"
#include "engine/ui/Text.h"

namespace engine {
class MessageTable;
}

namespace qv {

class QuitGamePanel final : public engine::ComponentOf<QuitGamePanel> {
public:
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> content;
    engine::Ref<engine::Text> quit;    // the quit button's caption
    engine::Ref<engine::Text> cancel;  // the cancel button's caption

    // The box's texts in the player's language.
    void ShowQuitGame();
    void OnClickQuit();
    void OnClickCancel();

    const engine::MessageTable* Messages() const override;
    void DeclareRefs(engine::RefVisitor& v) override { ENGINE_FIELDS(v, title, content, quit, cancel); }
};

}  // namespace qv
