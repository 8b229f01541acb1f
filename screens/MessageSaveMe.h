#pragma once
// The revive box, opened by the hero's crash handling. It offers a revive for a three-second
// count-down: for 2^(revives used) keys, for one rewarded video per run, or for nothing while the
// hero's skill has free revives left. When the count-down runs out or the player taps outside
// the box, the run ends: an interstitial, then the first-run bonus (once per profile) or the
// results.
//
// An offer ends exactly one way: revived, handed to the not-enough-keys box, or ended. Every way
// out clears `mesShow`, and nothing acts on an offer that is no longer shown, so a crash reaches
// the results once. While a rewarded video is asked for and unanswered the count-down stands and
// taps are ignored: the answer decides.

#include "screens/VideoButton.h"

#include "engine/core/World.h"
#include "engine/ui/Text.h"

namespace engine {
class MessageTable;
}

namespace qv {

class MessageSaveMe final : public engine::ComponentOf<MessageSaveMe> {
public:
    engine::Ref<engine::Text> textSaveMe;
    engine::Ref<engine::Text> textButUpVideo;
    engine::Ref<engine::Text> totalTextKey;
    engine::Ref<engine::Text> textKey;
    engine::Ref<engine::Text> countDownTxt;
    engine::Ref<engine::GameObject> keySaveBtn;
    engine::Ref<engine::GameObject> skillFreeSave;
    engine::Ref<engine::GameObject> butShareVideo;
    engine::Ref<engine::GameObject> videoLoading;
    // Shows butShareVideo or videoLoading and carries the video request.
    engine::Ref<VideoButton> videoButton;
    int timeCooldown = 3;      // seconds of the offer
    int totalTime = 0;         // the offer in physics steps
    int tunTime = 0;           // physics steps elapsed
    bool mesShow = false;      // the count-down is running
    bool beClickSkillSave = false;
    int offersShown = 0;        // offers started since the box was made

    void StartShowMessage();
    void OnClickSkillSave();
    void OnClickFree();
    void ButtonSaveMeClick();
    void PanelOutsideClick();

    // The run ends without a revive: the first-run bonus when it was never given, else the
    // results routing. Also the not-enough-keys box's way out.
    static void GoToGameOver();

    // A rewarded video was asked for and has not answered.
    bool WaitingVideo() const;

    // Text shown for the seconds left: whole seconds, rounded up.
    static int SecondsLeft(int stepsLeft);

    void FixedUpdate() override;
    const engine::MessageTable* Messages() const override;
    void DeclareRefs(engine::RefVisitor& v) override {
        ENGINE_FIELDS(v, textSaveMe, textButUpVideo, totalTextKey, textKey, countDownTxt, keySaveBtn, skillFreeSave,
                      butShareVideo, videoLoading, videoButton, timeCooldown);
    }

private:
    bool CountDownOver() const { return tunTime >= totalTime; }
    // The box closes after a revive or a hand-over: no count-down left to end the run.
    void CloseOffer();
    void EndRun(bool hideNow);
    void OfferVideo(bool offered);
    void AnswerVideo(bool rewarded);
};

}  // namespace qv
