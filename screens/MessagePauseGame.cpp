/*
 * Freezes the run by setting the world's time scale to 0 and offers two ways out. Resume, by
 * button or back key, starts the count-down box and leaves time frozen until that box is done;
 * Home restores time itself, banks the run's gains and resets the main page. Each way out has to
 * bring the time scale back, since it belongs to the world and outlasts this box.
 */
#include "screens/MessagePauseGame.h"

#include "screens/MessageTimeCount.h"
#include "screens/PageMainGame.h"
#include "state/AllLanguages.h"
#include "state/Modules.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/MessageTable.h"
#include "engine/input/Input.h"

namespace qv {

const engine::MessageTable* MessagePauseGame::Messages() const {
    static const auto table = engine::MessageTable::Of<MessagePauseGame>({
        {"ButtonCloseClick", &MessagePauseGame::ButtonCloseClick},
        {"ButtonHomeClick", &MessagePauseGame::ButtonHomeClick},
    });
    return &table;
}

void MessagePauseGame::ShowMessageBox() {
    // Read by Update to tell the opening key press from a later one.
    openedFrame = time().frameCount;
    UpdateLanguages();
    world().SetTimeScale(0.0f);
    engine::log::Info("run paused");
}

void MessagePauseGame::UpdateLanguages() {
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

// The count-down box being active is the sole sign of a resume in progress; without such a box
// this is false.
bool MessagePauseGame::Resuming() const {
    const engine::GameObject* count = countTimeResume.Get();
    return count && count->activeSelf();
}

void MessagePauseGame::ButtonCloseClick() {
    // One count-down at a time: a second tap or back key during the closing clip would start a
    // second count over the first.
    if (Resuming()) return;
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->SetTrigger("TriClose");
    engine::GameObject* count = countTimeResume.Get();
    auto* timeCount = count ? count->GetComponent<MessageTimeCount>() : nullptr;
    if (timeCount) {
        count->SetActive(true);
        // The number template has to be in place before StartCount runs.
        timeCount->effectTimeShow = effectCount;
        timeCount->StartCount();
    } else {
        engine::log::Warn("the pause box has no count-down box: the run resumes at once");
        // With no count-down to restore it, time would otherwise stay at 0.
        world().SetTimeScale(1.0f);
    }
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}

void MessagePauseGame::ButtonHomeClick() {
    world().SetTimeScale(1.0f);
    Modules::UpdateIndexRunTerrain();
    if (Modules::gameType == GameType::Normal) {
        // With a best of 500, a run of 620 saves 620 and a run of 480 leaves 500; the run's coins
        // are added in both cases.
        if (Modules::scorePlayer > Modules::totalScore) {
            Modules::totalScore = Modules::scorePlayer;
            Modules::SaveScore();
        }
        Modules::totalCoin += Modules::coinPlayer;
        Modules::SaveCoin();
    }
    gameObject().SetActive(false);
    Modules::autoTapPlay = false;
    if (PageMainGame* page = PageMainGame::FindRunPage()) {
        page->ResetGame(true, 0);
    } else {
        engine::log::Warn("home from the pause box found no main page to return to");
    }
}

void MessagePauseGame::Update() {
    const auto* input = world().GetService<engine::Input>();
    if (!input || !input->GetKeyDown(engine::KeyCode::Escape) || !gameObject().activeInHierarchy()) return;
    // Opened in frame 200, the box ignores the key in frame 200 and takes it from 201 on.
    if (time().frameCount == openedFrame) return;
    ButtonCloseClick();
}

}  // namespace qv
