#pragma once
// The toast queue: short messages that slide onto the screen over whatever page is open. Toasts
// never overlap: they wait in a first-in, first-out queue, and the next one shows only when the
// current toast's "Down" clip has ended (its closing event calls ShowNext). The head of
// `dataList` is the toast on screen; it stays in the list until its clip ends.

#include "state/NoticeData.h"

#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace engine {
class MessageTable;
}

namespace qv {

class NoticeController final : public engine::ComponentOf<NoticeController> {
public:
    engine::Ref<engine::Text> notice;           // the toast's main line
    engine::Ref<engine::Text> missionComplete;  // the second label, shown for mission toasts
    engine::Ref<engine::GameObject> missionImage;
    engine::Ref<engine::Animator> ani;
    std::vector<NoticeData> dataList;

    // The toast's own animator when the scene names none.
    void Awake() override;

    // Queues one toast; the first of an idle queue shows at once.
    void CallStart(std::string content, bool beMission, bool translateById);
    // Shows the head of the queue (nothing when it is empty).
    void ShowNotice();
    // The end of the toast's clip: drops the head and shows the next toast.
    void ShowNext();

    const engine::MessageTable* Messages() const override;
    void DeclareRefs(engine::RefVisitor& v) override { ENGINE_FIELDS(v, notice, missionComplete, missionImage, ani); }

private:
    static std::string Translated(const std::string& textId);
};

}  // namespace qv
