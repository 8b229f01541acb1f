#include "screens/MessagePauseGame.h"

#include "state/AllLanguages.h"
#include "state/Modules.h"

namespace qv {

void MessagePauseGame::UpdateLanguages() {
    ++calls;
    const int index = Modules::indexLanguage;
    if (textSetting) {
        textSetting->text = AllLanguages::Text("playSetting", index);
        textSetting->font = AllLanguages::FontA(index);
    }
    if (textGoHome) {
        textGoHome->text = AllLanguages::Text("playGoHome", index);
        textGoHome->font = AllLanguages::FontA(index);
    }
}

}  // namespace qv
