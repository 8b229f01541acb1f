/*
 * Runs the timed revive offer after a death. StartShowMessage sets up the count and the buttons,
 * and FixedUpdate counts it down one step at a time. A revive leaves through CloseOffer; a run-out
 * count or a tap outside leaves through EndRun, which shows an interstitial and then calls
 * GoToGameOver. The flag mesShow marks a live offer: the button handlers and the video's answer
 * check it, and it is cleared on each way out, so one offer is settled once.
 */
#include "screens/MessageSaveMe.h"

#include "online/AdIronSourcesManager.h"
#include "online/FirebaseManager.h"
#include "screens/MessageBuyKeys.h"
#include "state/AllLanguages.h"
#include "state/Modules.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/MessageTable.h"
#include "engine/core/Time.h"

#include <cstdint>
#include <string>

namespace qv {
namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, const bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (engine::Text* t = text.Get()) t->text = std::move(value);
}

void SaveMeEvent(const std::string& type) {
    if (FirebaseManager* analytics = FirebaseManager::Instance()) analytics->SendSaveMeEvent(type);
}

void ClickSound() { Modules::PlayAudioClipFree(Modules::audioButton, false); }

std::string KeyCost() { return std::to_string(MessageBuyKeys::KeysNeeded()); }

}  // namespace

const engine::MessageTable* MessageSaveMe::Messages() const {
    static const auto table = engine::MessageTable::Of<MessageSaveMe>({
        {"OnClickSkillSave", &MessageSaveMe::OnClickSkillSave},
        {"OnClickFree", &MessageSaveMe::OnClickFree},
        {"ButtonSaveMeClick", &MessageSaveMe::ButtonSaveMeClick},
        {"PanelOutsideClick", &MessageSaveMe::PanelOutsideClick},
    });
    return &table;
}

int MessageSaveMe::SecondsLeft(const int stepsLeft) {
    // In whole microseconds, so that 100 steps left read 2, not a float's 2.0000001 rounded to 3.
    const std::int64_t micros = static_cast<std::int64_t>(stepsLeft) * engine::Time::kFixedStepMicros;
    const std::int64_t second = engine::Time::kMicrosPerSecond;
    // Rounds up, so a started second still counts in full: at 20000 microseconds a step, 100 steps
    // read 2, 101 read 3 and 0 read 0.
    return static_cast<int>((micros + second - 1) / second);
}

void MessageSaveMe::StartShowMessage() {
    ++offersShown;
    const int language = Modules::indexLanguage;
    if (engine::Text* title = textSaveMe.Get()) {
        title->text = AllLanguages::Text("playSaveMe", language);
        title->font = AllLanguages::FontA(language);
    }
    if (engine::Text* video = textButUpVideo.Get()) {
        video->text = AllLanguages::Text("menuUpVideo", language);
        video->font = AllLanguages::FontA(language);
    }
    SetText(totalTextKey, std::to_string(Modules::totalKey));
    SetText(textKey, KeyCost());

    // The length is held in fixed steps, the unit tunTime counts in, and must be set before the
    // first text is worked out from it.
    totalTime = Modules::SecondsToTimePerFrame(timeCooldown);
    tunTime = 0;
    mesShow = true;
    // Cleared for each offer; left over from an earlier free revive, it would stop FixedUpdate
    // from refreshing the video button.
    beClickSkillSave = false;
    SetText(countDownTxt, std::to_string(SecondsLeft(totalTime)));

    const bool freeRevive = Modules::skillFreeSaveCount > 0;
    SetShown(skillFreeSave, freeRevive);
    SetShown(keySaveBtn, !freeRevive);
    // A free revive replaces the paid ones.
    OfferVideo(!freeRevive && Modules::beFreeReBorn);
    engine::log::Info("revive offered for {} keys", KeyCost());
}

void MessageSaveMe::FixedUpdate() {
    // The count stands still while a video request is pending, so the offer cannot run out under a
    // player who is watching.
    if (mesShow && !WaitingVideo()) {
        // Counting and ending take separate steps: the step that finishes the count still updates
        // the text, and the run ends on the next one.
        if (!CountDownOver()) {
            ++tunTime;
            SetText(countDownTxt, std::to_string(SecondsLeft(totalTime - tunTime)));
        } else {
            EndRun(true);
        }
    }
    // The flag matters once the last free revive is used: the count drops from 1 to 0, and without
    // it the video button would appear during the closing clip.
    if (!beClickSkillSave && Modules::skillFreeSaveCount <= 0) OfferVideo(Modules::beFreeReBorn);
}

bool MessageSaveMe::WaitingVideo() const {
    const VideoButton* video = videoButton.Get();
    return video && video->Pending();
}

void MessageSaveMe::OfferVideo(const bool offered) {
    if (VideoButton* video = videoButton.Get()) {
        // The button chooses what to show from this flag, so Refresh has to follow the change.
        video->offered = offered;
        video->Refresh();
        return;
    }
    // Logged once because FixedUpdate can come here on every step.
    engine::log::WarnOnce("revive box: no video button in the layout; no video revive is offered");
    SetShown(butShareVideo, false);
    SetShown(videoLoading, false);
}

// Ends the offer without ending the run. The object is not hidden here; clearing mesShow stops the
// count and makes further taps do nothing while the closing clip plays.
void MessageSaveMe::CloseOffer() {
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->SetTrigger("TriClose");
    tunTime = 0;
    mesShow = false;
}

void MessageSaveMe::OnClickSkillSave() {
    ClickSound();
    // A refused tap still clicks, as the sound comes first, but it neither revives nor uses up a
    // free revive.
    if (WaitingVideo() || !mesShow || CountDownOver()) return;
    beClickSkillSave = true;
    Modules::Reborn();
    CloseOffer();
    Modules::skillFreeSaveCount -= 1;
    SaveMeEvent("Skill_Save");
}

void MessageSaveMe::OnClickFree() {
    ClickSound();
    VideoButton* video = videoButton.Get();
    if (!video || WaitingVideo() || !mesShow || CountDownOver()) return;
    // The answer comes back through a callback, by which time the box may be gone; the reference
    // then yields null and the answer is dropped.
    engine::Ref<MessageSaveMe> self = this;
    video->Request("VideoSaveMe", [self](const bool rewarded) {
        if (MessageSaveMe* box = self.Get()) box->AnswerVideo(rewarded);
    });
}

void MessageSaveMe::AnswerVideo(const bool rewarded) {
    // Nothing is spent or closed, so the offer carries on from the step where the count stopped.
    if (!rewarded) {
        engine::log::Info("reborn free fail");
        return;
    }
    if (!mesShow) return;  // the run has already ended
    Modules::Reborn();
    CloseOffer();
    // Withdraws the video revive: FixedUpdate passes this flag to OfferVideo on its next step.
    Modules::beFreeReBorn = false;
    SaveMeEvent("Watch_Video");
}

void MessageSaveMe::ButtonSaveMeClick() {
    ClickSound();
    if (WaitingVideo() || !mesShow || CountDownOver()) return;
    // A failed payment does not end the run yet; the not-enough-keys box takes over and its
    // buttons decide.
    if (!Modules::HandleReborn()) {
        if (engine::GameObject* box = Modules::mesNotEnoughKey.Get()) {
            box->SetActive(true);
            if (auto* animator = box->GetComponent<engine::Animator>()) animator->SetTrigger("TriOpen");
            if (auto* buyKeys = box->GetComponent<MessageBuyKeys>()) buyKeys->StartShowMessage();
        } else {
            engine::log::Warn("no not-enough-keys box in the scene: the run ends");
            GoToGameOver();
        }
    }
    // Reached whether or not the revive was paid, so the count cannot go on and end the run behind
    // the other box.
    CloseOffer();
}

void MessageSaveMe::PanelOutsideClick() {
    // Only a running offer ends here: a tap during the closing clip, after a revive or after
    // the count-down ran out, would end the run a second time.
    if (WaitingVideo() || !mesShow) return;
    EndRun(false);
}

void MessageSaveMe::EndRun(const bool hideNow) {
    // Cleared before the interstitial is requested; otherwise FixedUpdate or another tap could end
    // the run again before the callback comes.
    mesShow = false;
    // A run-out count hides the box at once, while a tap outside leaves it up until the
    // interstitial's callback.
    if (hideNow) gameObject().SetActive(false);
    engine::Ref<MessageSaveMe> self = this;
    AdIronSourcesManager::Interstitial("GameOver", [self] {
        if (MessageSaveMe* box = self.Get()) box->gameObject().SetActive(false);
        GoToGameOver();
    });
}

// Static, as the not-enough-keys box ends the run through it too; the revive box is therefore
// looked up through Modules.
void MessageSaveMe::GoToGameOver() {
    // The results hide the main page at once; a revive box whose closing clip had no time to run
    // would otherwise still be shown when the page comes back.
    if (engine::GameObject* box = Modules::mesSaveMeBox.Get()) box->SetActive(false);
    // On a first game over the bonus box comes in between, and its button then calls
    // HandleGameOver.
    if (Modules::bonusFirst <= 0) {
        Modules::ShowBonusFirst();
    } else {
        Modules::HandleGameOver();
    }
}

}  // namespace qv
