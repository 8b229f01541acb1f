/*
 * Fills the quit box with texts in the chosen language and answers its two buttons. ShowQuitGame
 * only writes the texts; showing the box is left to its caller. The buttons reach their handlers
 * by name through the table from Messages.
 */
#include "screens/QuitGamePanel.h"

#include "state/AllLanguages.h"
#include "state/GameDatabase.h"
#include "state/GameHost.h"
#include "state/Modules.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/MessageTable.h"
#include "engine/device/Application.h"

#include <string>

namespace qv {

const engine::MessageTable* QuitGamePanel::Messages() const {
    // Static because the caller gets a pointer to it, which has to outlive this call; it is built
    // once, on the first one.
    static const auto table = engine::MessageTable::Of<QuitGamePanel>({
        {"OnClickQuit", &QuitGamePanel::OnClickQuit},
        {"OnClickCancel", &QuitGamePanel::OnClickCancel},
    });
    return &table;
}

void QuitGamePanel::ShowQuitGame() {
    const GameDatabase* database = GameDatabase::Instance();
    const auto put = [&](const engine::Ref<engine::Text>& text, const char* id) {
        engine::Text* t = text.Get();
        if (!t) return;
        // Without a database the text id itself is shown, such as m_quit.
        t->text = database ? database->FindLanguageById(id) : std::string(id);
        t->font = AllLanguages::FontA(Modules::indexLanguage);
    };
    put(title, "m_quit");
    put(content, "m_quitContent");
    put(quit, "m_quit");
    put(cancel, "m_cancel");
}

void QuitGamePanel::OnClickQuit() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    engine::log::Info("quit asked for from the quit box");
    GameHost::App().Quit();
}

void QuitGamePanel::OnClickCancel() {
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->SetTrigger("TriClose");
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}

}  // namespace qv
