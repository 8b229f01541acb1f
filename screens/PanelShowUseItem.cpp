/*
 * Runs the card's count-down and its removal from the column. Start draws the duration through
 * ResetTime, FixedUpdate counts it and refreshes the bar, and at the end it starts the closing
 * animation and schedules DestroyPanel. The flag `closing` marks the time between those two, in
 * which ResetTime can still call the removal off.
 */
#include "screens/PanelShowUseItem.h"

#include "state/Modules.h"

#include "engine/animation/Animator.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"

#include <cmath>

namespace qv {

namespace {

constexpr float kCloseSeconds = 0.3f;
constexpr float kRowHeight = 100.0f;

}  // namespace

void PanelShowUseItem::ResetTime(const float min, const float max) {
    // A renewal during the close keeps the card: its removal, due at the old end, would end the
    // renewed power-up at once.
    if (closing) {
        CancelInvoke(&PanelShowUseItem::DestroyPanel);
        closing = false;
    }
    timeUseItem = {min, max};
    // The range is drawn first and rounded afterwards, so 2.6 becomes 3 s. The small amount taken
    // off below keeps a float quotient a hair above 150 from being rounded up to 151 steps.
    const int seconds = engine::mathf::RoundToInt(world().random().Range(min, max));
    // Physics steps in that many seconds, rounded up (3 s at 0.02 s a step: 150).
    totalTime = static_cast<int>(std::ceil(static_cast<float>(seconds) / time().fixedDeltaTime - 1e-4f));
    runTimeCool = 0;
}

void PanelShowUseItem::Start() {
    ResetTime(timeUseItem.x, timeUseItem.y);
    progressList.clear();
    if (engine::Transform* bar = transform().Find("RunTime")) {
        for (int i = 0; i < bar->childCount(); ++i) {
            if (auto* image = bar->GetChild(i)->gameObject().GetComponent<engine::Image>()) progressList.emplace_back(image);
        }
    }
}

bool PanelShowUseItem::CountsNow() const {
    if (codeItemNow == TypeItems::jetpack || codeItemNow == TypeItems::hoverbike) return true;
    const bool flying = Modules::useRocket || Modules::useJumper || Modules::useCable;
    return !flying && Modules::statusGame == StatusGame::play;
}

void PanelShowUseItem::FixedUpdate() {
    if (Modules::statusGame == StatusGame::over) {
        world().Destroy(gameObject());
        SetEnabled(false);
        return;
    }
    // totalTime is above 0 in this branch, so the division is sound; a card with no steps goes
    // straight to closing. RemovePanel gets there as well, by setting the count to the total.
    if (runTimeCool < totalTime) {
        if (CountsNow()) ++runTimeCool;
        SetProgress(static_cast<float>(totalTime - runTimeCool) / static_cast<float>(totalTime));
        return;
    }
    // Steps that fall within the close must not schedule a second removal.
    if (closing) return;
    closing = true;
    SetProgress(0.0f);
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetTrigger("TriClose");
    Invoke(&PanelShowUseItem::DestroyPanel, kCloseSeconds);
}

void PanelShowUseItem::SetProgress(const float percent) {
    const float n = static_cast<float>(progressList.size());
    for (std::size_t i = 0; i < progressList.size(); ++i) {
        engine::Image* segment = progressList[i].Get();
        if (!segment) continue;
        const float low = static_cast<float>(i) / n;
        const float high = static_cast<float>(i + 1) / n;
        // With 4 segments and percent 0.6, the first two are full, the third gets (0.6 - 0.5) x 4
        // = 0.4 and the last is empty.
        segment->SetFillAmount(percent > high ? 1.0f : percent <= low ? 0.0f : (percent - low) * n);
    }
}

void PanelShowUseItem::DestroyPanel() {
    if (handleContent) {
        endedPowerUp = true;
        EndPowerUpOnHero();
    }
    if (engine::Transform* container = transform().parent()) {
        for (PanelShowUseItem* other : container->gameObject().GetComponentsInChildren<PanelShowUseItem>(true)) {
            // Slots of equal parity share a column, and only those above this card move. When slot
            // 1 goes, slots 3 and 5 become 1 and 3, while slot 2 stays.
            if (other == this || other->numberSlot % 2 != numberSlot % 2 || other->numberSlot <= numberSlot) continue;
            other->numberSlot -= 2;
            // One row down; the cards have no 2D physics to settle them.
            glm::vec3 at = other->transform().localPosition();
            at.y -= kRowHeight;
            other->transform().SetLocalPosition(at);
        }
    }
    world().Destroy(gameObject());
    SetEnabled(false);
}

}  // namespace qv
