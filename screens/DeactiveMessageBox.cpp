/*
 * Lets a dialog's animation events and buttons reach its two handlers by name, through a table
 * built once, and plays the opening sound shared by dialogs.
 */
#include "screens/DeactiveMessageBox.h"

#include "state/Modules.h"

#include "engine/core/MessageTable.h"

namespace qv {

const engine::MessageTable* DeactiveMessageBox::Messages() const {
    static const auto table = engine::MessageTable::Of<DeactiveMessageBox>({
        {"DeactiveBox", &DeactiveMessageBox::DeactiveBox},
        {"PlayAudioShow", &DeactiveMessageBox::PlayAudioShow},
    });
    return &table;
}

void DeactiveMessageBox::PlayAudioShow() { Modules::PlayAudioClipFree(Modules::audioShowMessage, false); }

}  // namespace qv
