#pragma once
// On a dialog: DeactiveBox hides it (a close button or the end of a closing clip), PlayAudioShow
// plays the dialog's opening sound (an event of its opening clip).

#include "engine/core/World.h"

namespace engine {
class MessageTable;
}

namespace qv {

class DeactiveMessageBox final : public engine::ComponentOf<DeactiveMessageBox> {
public:
    void DeactiveBox() { gameObject().SetActive(false); }
    void PlayAudioShow();

    const engine::MessageTable* Messages() const override;
};

}  // namespace qv
