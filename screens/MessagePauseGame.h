#pragma once
// The pause box. Opening it stops the run's time (time scale 0; the game stays in play); its
// animator runs on unscaled time. Resume hands over to the 3-2-1 count-down box, which gives
// the time back; Home keeps the run's coins and, in a normal run, its best score, and returns to
// the menu without the results pages. A ranked run's Home pays nothing: its result counts only
// through the season's results, and its score is not a normal run's best.

#include "engine/core/World.h"
#include "engine/ui/Text.h"

#include <cstdint>

namespace engine {
class MessageTable;
}

namespace qv {

class MessagePauseGame final : public engine::ComponentOf<MessagePauseGame> {
public:
    engine::Ref<engine::GameObject> countTimeResume;  // the count-down box (MessageTimeCount)
    engine::Ref<engine::GameObject> effectCount;      // template of the count-down number
    engine::Ref<engine::Text> textSetting;
    engine::Ref<engine::Text> textGoHome;

    // Called by the main page as it opens the box.
    void ShowMessageBox();
    // Sets the two button texts to playSetting and playGoHome of the current language, in that
    // language's font A.
    void UpdateLanguages();
    void ButtonCloseClick();
    void ButtonHomeClick();

    // The back key resumes, as the resume button does.
    void Update() override;
    const engine::MessageTable* Messages() const override;
    void DeclareRefs(engine::RefVisitor& v) override { ENGINE_FIELDS(v, countTimeResume, effectCount, textSetting, textGoHome); }

private:
    bool Resuming() const;

    // The frame the box opened in: the back key that opened it is not also a press to resume,
    // whichever of the page and the box the frame updates first.
    std::int64_t openedFrame = -1;
};

}  // namespace qv
