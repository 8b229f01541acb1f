// The one-line helpers the scenes put on dialogs and effects: hide now, hide a second after
// showing, hide once a picture has come, and the dialog's opening sound.
#include "screens/AutoDisableMe.h"
#include "screens/DeactiveMessageBox.h"
#include "screens/DisableMe.h"
#include "screens/HideMyselfDelay.h"
#include "state/Modules.h"
#include "tests/support/game/GameSandbox.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

class SmallUiEffectsTest : public test::GameTest {
protected:
    engine::GameObject& Object(const char* name) { return sandbox.World().CreateObject(name); }
    // Turns seconds into fixed steps of 0.02. Adding 0.5 before the cast rounds to the nearest
    // step, so a quotient that lands just under a whole number does not lose one: 0.96 gives 48
    // steps, 0.14 gives 7.
    void Seconds(double seconds) { sandbox.Driver().StepFrames(static_cast<int>(seconds / 0.02 + 0.5), 0.02); }
};

TEST_F(SmallUiEffectsTest, TheHideCallsHideTheirObjectByName) {
    engine::GameObject& box = Object("Box");
    box.AddComponent<DeactiveMessageBox>();
    engine::GameObject& effect = Object("Effect");
    effect.AddComponent<DisableMe>();
    // The methods are reached by their names as strings, so the compiler will not notice if one is
    // renamed.
    box.SendMessage("DeactiveBox");
    effect.SendMessage("DisableObjects");
    EXPECT_FALSE(box.activeSelf());
    EXPECT_FALSE(effect.activeSelf());
}

TEST_F(SmallUiEffectsTest, TheOpeningSoundIsTheMessageSound) {
    Modules::audioShowMessage = engine::AudioClip::Silent("audioShowMessage", 0.5f);
    engine::GameObject& speaker = Object("Speaker");
    // The sound goes through the shared speaker list, not through a source on the box, so the list
    // needs one entry before PlayAudioShow.
    Modules::audioSource = {&speaker.AddComponent<engine::AudioSource>()};
    Object("Box").AddComponent<DeactiveMessageBox>().PlayAudioShow();
    const auto& plays = sandbox.World().GetService<engine::AudioService>()->recording()->plays();
    // Stops the test here when nothing was played, as plays[0] would then read past the end.
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clip, "audioShowMessage");
}

TEST_F(SmallUiEffectsTest, ABurstHidesOneSecondAfterEachShowingAndAnEarlierShowingCutsNoLaterOneShort) {
    engine::GameObject& burst = Object("Burst");
    burst.AddComponent<HideMyselfDelay>();
    // 48 steps end at 0.96 s and the 4 below at 1.04 s, so the hide must fall between them, with
    // two steps of slack on either side.
    Seconds(0.96);
    EXPECT_TRUE(burst.activeSelf());
    Seconds(0.08);
    EXPECT_FALSE(burst.activeSelf());
    burst.SetActive(true);
    Seconds(0.5);
    // The first showing would have run out 0.5 s after this. Still being visible after 0.9 s
    // proves its countdown was dropped, and 0.9 + 0.14 = 1.04 s ends the new one.
    burst.SetActive(false);
    burst.SetActive(true);  // shown again half way: a whole second from now
    Seconds(0.9);
    EXPECT_TRUE(burst.activeSelf());
    Seconds(0.14);
    EXPECT_FALSE(burst.activeSelf());
}

TEST_F(SmallUiEffectsTest, ALoadingMarkHidesOnTheFirstStepItsPictureHasCome) {
    engine::GameObject& mark = Object("Loading");
    auto& check = Object("Avatar").AddComponent<engine::Image>();
    // The watched image sits on another object and has no sprite yet, which is what keeps the mark
    // up for the first five steps.
    mark.AddComponent<AutoDisableMe>().imageCheck = &check;
    Seconds(0.1);
    EXPECT_TRUE(mark.activeSelf());
    check.sprite = engine::Sprite::Named("avatar_none");
    // Exactly one step, so a hide that came a step late would fail.
    Seconds(0.02);
    EXPECT_FALSE(mark.activeSelf());
}

}  // namespace
}  // namespace qv
