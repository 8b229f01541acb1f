// The input snapshot: key edges across frames, the primary pointer's phases, fast taps split over
// frames, text, pause releasing held input, screen changes.
#include "engine/input/Input.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

using namespace engine;
using qv::test::FrameDriver;

namespace {

// The answers for one key in one frame, copied out so that a test can step on and compare frames
// afterwards; Input itself answers for the current frame.
struct KeyRead {
    bool held, down, up;
};
// The braces fill KeyRead by position, so the calls must keep the order held, down, up.
KeyRead Read(const Input& in, KeyCode k) { return {in.GetKey(k), in.GetKeyDown(k), in.GetKeyUp(k)}; }

// One press and release over four frames: down shows in the first, held in the first two, up in
// the third, nothing in the fourth.
TEST(InputKeys, EdgesShowForOneFrameAndHeldInBetween) {
    FrameDriver driver;
    Input& in = driver.input();
    driver.KeyDown("LeftArrow");
    driver.StepFrame();
    const KeyRead pressed = Read(in, KeyCode::LeftArrow);
    driver.StepFrame();
    const KeyRead holding = Read(in, KeyCode::LeftArrow);
    driver.KeyUp("LeftArrow");
    driver.StepFrame();
    const KeyRead released = Read(in, KeyCode::LeftArrow);
    driver.StepFrame();
    const KeyRead after = Read(in, KeyCode::LeftArrow);

    EXPECT_TRUE(pressed.held && pressed.down && !pressed.up);
    EXPECT_TRUE(holding.held && !holding.down && !holding.up);
    EXPECT_TRUE(!released.held && !released.down && released.up);
    EXPECT_TRUE(!after.held && !after.down && !after.up);
    EXPECT_FALSE(in.GetKey(KeyCode::RightArrow));
}

// A key's press and release are never folded into one frame, since the press would then be
// invisible to held. Frame one shows Escape down; frame two shows Escape up together with Space
// down, which keeps the order of events.
TEST(InputKeys, APressAndReleaseBetweenTwoFramesIsNotLost) {
    FrameDriver driver;
    Input& in = driver.input();
    driver.KeyDown("Escape");
    driver.KeyUp("Escape");
    driver.KeyDown("Space");  // queued behind the release: waits with it
    driver.StepFrame();
    EXPECT_TRUE(in.GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(in.GetKeyDown(KeyCode::Space));
    driver.StepFrame();
    EXPECT_TRUE(in.GetKeyUp(KeyCode::Escape));
    EXPECT_TRUE(in.GetKeyDown(KeyCode::Space));
}

TEST(InputKeys, NamesCoverArrowsEscapeSpaceAndLetters) {
    EXPECT_EQ(KeyCodeFromName("UpArrow"), KeyCode::UpArrow);
    EXPECT_EQ(KeyCodeFromName("Escape"), KeyCode::Escape);
    // The phone's back button and Escape are one back key.
    EXPECT_EQ(KeyCodeFromName("Back"), KeyCode::Back);
    // Both enumerators have one value, so KeyName cannot tell them apart and answers with one name
    // for both.
    EXPECT_EQ(KeyCode::Back, KeyCode::Escape);
    EXPECT_EQ(KeyName(KeyCode::Back), "Escape");
    // Single letters are accepted in either case, while KeyName gives the capital.
    EXPECT_EQ(KeyCodeFromName("q"), KeyCode::Q);
    EXPECT_EQ(KeyCodeFromName("Z"), KeyCode::Z);
    EXPECT_FALSE(KeyCodeFromName("F13").has_value());
    EXPECT_EQ(KeyName(KeyCode::M), "M");
}

// The delta is measured from the last frame's position: (110, 260) - (100, 200) = (10, 60). The
// press position stays at (100, 200) through the move.
TEST(InputPointer, PhasesPositionAndDeltaFollowThePrimaryPointer) {
    FrameDriver driver;
    Input& in = driver.input();
    driver.PointerDown(3, {100, 200});
    driver.StepFrame();
    EXPECT_EQ(in.pointer().phase, PointerPhase::Began);
    EXPECT_EQ(in.pointer().id, 3);

    driver.PointerDown(4, {500, 500});  // a second finger is ignored while the first is down
    driver.PointerMove(4, {600, 600});
    driver.PointerMove(3, {110, 260});
    driver.StepFrame();
    EXPECT_EQ(in.pointer().phase, PointerPhase::Moved);
    EXPECT_EQ(in.pointer().position, glm::vec2(110, 260));
    EXPECT_EQ(in.pointer().delta, glm::vec2(10, 60));
    EXPECT_EQ(in.pointer().pressPosition, glm::vec2(100, 200));

    // With no event in the frame the pointer is still down, so the delta must drop to zero, not
    // repeat the last move.
    driver.StepFrame();
    EXPECT_EQ(in.pointer().phase, PointerPhase::Stationary);
    EXPECT_EQ(in.pointer().delta, glm::vec2(0, 0));

    // The release carries its own position, and the pointer takes it.
    driver.PointerUp(3, {120, 270});
    driver.StepFrame();
    EXPECT_TRUE(in.pointer().up());
    EXPECT_EQ(in.pointer().position, glm::vec2(120, 270));
    driver.StepFrame();
    EXPECT_EQ(in.pointer().phase, PointerPhase::None);
}

TEST(InputPointer, ATapBetweenTwoFramesShowsItsPressThenItsRelease) {
    FrameDriver driver;
    Input& in = driver.input();
    driver.PointerDown(0, {5, 5});
    driver.PointerUp(0, {5, 5});
    driver.StepFrame();
    EXPECT_TRUE(in.pointer().down());
    driver.StepFrame();
    EXPECT_TRUE(in.pointer().up());
}

// Backspace arrives as \b and Return as \n inside the same string, so a text field can replay the
// edits in the order typed.
TEST(InputText, TypedTextAndEditingKeysArriveInOrderForOneFrame) {
    FrameDriver driver;
    Input& in = driver.input();
    driver.TypeText("ab");
    driver.KeyDown("Backspace");
    driver.TypeText("c");
    driver.KeyDown("Return");
    driver.StepFrame();
    EXPECT_EQ(in.inputString(), "ab\bc\n");
    driver.StepFrame();
    EXPECT_EQ(in.inputString(), "");
}

TEST(InputLifecycle, LosingTheForegroundReleasesHeldKeysAndThePointer) {
    FrameDriver driver;
    Input& in = driver.input();
    driver.KeyDown("Space");
    driver.PointerDown(0, {1, 1});
    driver.StepFrame();
    // No KeyUp or PointerUp is sent here: the releases must come from the pause itself, or Space
    // would stay held.
    driver.Pause();
    driver.StepFrame();
    EXPECT_TRUE(in.GetKeyUp(KeyCode::Space));
    EXPECT_TRUE(in.pointer().up());
    EXPECT_FALSE(in.GetKey(KeyCode::Space));
}

TEST(InputScreen, AResizeIsReportedForOneFrame) {
    FrameDriver driver;
    Input& in = driver.input();
    // The starting size does not count as a change.
    driver.StepFrame();
    EXPECT_FALSE(in.screenChanged());
    driver.SetScreenSize(1080, 2340);
    driver.StepFrame();
    EXPECT_TRUE(in.screenChanged());
    EXPECT_EQ(in.screenWidth(), 1080);
    EXPECT_EQ(in.screenHeight(), 2340);
    driver.StepFrame();
    EXPECT_FALSE(in.screenChanged());
}

}  // namespace
