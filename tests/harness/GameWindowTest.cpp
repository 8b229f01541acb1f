// The whole game in its window, as a player meets it, driven through the harness: it reaches the
// menu, a menu button found by its object path takes a click, the screen shows the menu, Play
// leads into a run, and
// switching to another window pauses the app and switching back resumes it.
#include "tests/support/window/WindowHarness.h"
#include "tests/support/window/KeepScreenshot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/wait.h>
#include <string>

namespace {

using qv::test::UiWidget;
using qv::test::WindowHarness;

constexpr std::string_view kMenu = "MainGame/CanvasMainGame/ContainUIMenu/";

class GameWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(harness.Start({.executable = QV_GAME_EXECUTABLE}, error)) << error;
        // The profile load leaves the state at over; the main page's reset brings the menu.
        ASSERT_TRUE(harness.WaitForLog("game state over -> menu")) << harness.Output();
    }

    // QV_KEEP_SCREENSHOTS=DIR keeps the test's screenshots there for a person to look at.

    WindowHarness harness;
};

TEST_F(GameWindowTest, AMenuButtonFoundByPathTakesTheClickAndTheMenuIsDrawn) {
    const auto button = harness.WaitForWidgetBelow(kMenu);
    ASSERT_TRUE(button) << "no menu widget in " << harness.uiRectsFile() << "\n" << harness.Output();
    EXPECT_EQ(button->kind, "Button");
    EXPECT_GT(button->width, 0);
    EXPECT_GT(button->height, 0);

    std::string error;
    ASSERT_TRUE(harness.Click(button->path, error)) << error;
    ASSERT_TRUE(harness.WaitForLog("ui click on " + button->path)) << harness.Output();

    const auto shot = harness.Screenshot();
    ASSERT_TRUE(shot);
    qv::test::KeepScreenshot(*shot, "menu.png");
    const auto rects = harness.Rects();
    ASSERT_TRUE(rects);
    EXPECT_EQ(shot->width, rects->screenWidth);
    EXPECT_EQ(shot->height, rects->screenHeight);
    // The button is drawn where the file says: its centre is not the window's clear colour
    // (0.08, 0.09, 0.11 is 20, 23, 28 in bytes), and neither is the world behind the menu.
    const auto isClear = [](glm::u8vec4 p) { return p.r < 30 && p.g < 33 && p.b < 38; };
    EXPECT_FALSE(isClear(shot->At(button->centreX(), button->centreY())));
    EXPECT_FALSE(isClear(shot->At(shot->width / 2, shot->height / 3)));
    EXPECT_TRUE(harness.OpenedLinks().empty());
}

TEST_F(GameWindowTest, ClickingPlayRunsTheStartAnimationAndTheWalkInIntoTheRun) {
    std::string error;
    ASSERT_TRUE(harness.Click(std::string(kMenu) + "ButtonPlay", error)) << error;
    ASSERT_TRUE(harness.WaitForLog("game state menu -> start")) << harness.Output();
    ASSERT_TRUE(harness.WaitForLog("game state start -> play")) << harness.Output();
    const auto shot = harness.Screenshot();
    ASSERT_TRUE(shot);
    qv::test::KeepScreenshot(*shot, "run.png");
    // The menu has gone: its Play button is no longer a widget on the screen.
    const auto rects = harness.Rects();
    ASSERT_TRUE(rects);
    EXPECT_EQ(rects->Find(std::string(kMenu) + "ButtonPlay"), nullptr);
}

TEST_F(GameWindowTest, LosingTheFocusPausesTheAppAndRegainingItResumes) {
    harness.TakeFocusAway();
    ASSERT_TRUE(harness.WaitForLog("app paused")) << harness.Output();
    harness.GiveFocusBack();
    ASSERT_TRUE(harness.WaitForLog("app resumed")) << harness.Output();
    EXPECT_TRUE(harness.process().Running());
    // Closing the window ends the game cleanly.
    const auto status = harness.CloseWindow();
    ASSERT_TRUE(status) << harness.Output();
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "status " << *status << "\n" << harness.Output();
}

}  // namespace
