// The end of a first run in the game's window (the run tutorial marked done): Play, no steering until
// the hero crashes, the revive count-down runs out, the first-run bonus box, the new-high-score
// page (the first score is always a best) with its hero walked in, the results with their claim, Back to the menu; then
// the menu's back key asks whether to quit, and Quit ends the game with exit status 0. A
// screenshot at each stage (QV_KEEP_SCREENSHOTS=DIR keeps them) with pixel probes.
#include "state/GameHost.h"
#include "state/SaveLoadData.h"
#include "tests/support/window/WindowHarness.h"
#include "tests/support/window/KeepScreenshot.h"

#include "engine/device/DeviceId.h"
#include "engine/storage/PreferenceStore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/wait.h>

namespace {

using qv::test::WindowHarness;


bool Near(const glm::u8vec4 a, const glm::u8vec4 b, const int tolerance = 12) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// The run tutorial done and no best score yet, written as the game saves them, so that an
// unsteered run crashes soon and its score is a new best.
void SkipTheRunTutorial(const std::filesystem::path& dataDir) {
    // The integrity copies are keyed by the device id, which the game takes from the data folder.
    qv::GameHost::BindDeviceId(engine::DeviceId::LoadOrCreate(dataDir, "test", {}));
    engine::PreferenceStore store(dataDir / "preferences.sqlite");
    qv::GameHost::BindStore(&store);
    qv::SaveLoadData::SaveData("SaveGameGuide", "NO", true);
    // No best yet, so that the first score, however small, is one.
    qv::SaveLoadData::SaveData("SaveScore", "0", true);
    qv::GameHost::BindStore(nullptr);
    qv::GameHost::BindDeviceId("");
}

// Pixels of the row band [top, bottom) that differ from `backdrop`.
int InkIn(const engine::gl::PixelImage& shot, const int top, const int bottom, const glm::u8vec4 backdrop) {
    int ink = 0;
    for (int y = top; y < bottom; y += 2) {
        for (int x = 0; x < shot.width; x += 2) ink += Near(shot.At(x, y), backdrop) ? 0 : 1;
    }
    return ink;
}

TEST(ResultsWindowTest, AFirstRunEndsThroughTheBonusBoxTheHighScoreAndTheResultsBackToTheMenu) {
    WindowHarness harness;
    std::string error;
    ASSERT_TRUE(harness.Start({.executable = QV_GAME_EXECUTABLE, .prepare = SkipTheRunTutorial}, error)) << error;
    ASSERT_TRUE(harness.WaitForLog("game state over -> menu")) << harness.Output();
    ASSERT_TRUE(harness.Click("MainGame/CanvasMainGame/ContainUIMenu/ButtonPlay", error)) << error;
    ASSERT_TRUE(harness.WaitForLog("game state start -> play")) << harness.Output();

    // Nobody steers: the hero runs into the first obstacle and the revive box opens.
    ASSERT_TRUE(harness.WaitForLog("revive offered")) << harness.Output();
    ASSERT_TRUE(harness.WaitForLog("dialog BonusFirstBox opened")) << harness.Output();
    const std::string close = "MainGame/CanvasMainGame/BonusFirstBox/ButtonClose";
    ASSERT_TRUE(harness.WaitForWidget(close)) << harness.Output();
    // The box's opening clip ends with its event (which the box has no receiver for).
    harness.WaitForLog("'OnDialogOpened' on 'BonusFirstBox'", std::chrono::seconds(10));
    auto shot = harness.Screenshot();
    ASSERT_TRUE(shot);
    qv::test::KeepScreenshot(*shot, "results_1_bonus_box.png");
    const auto rects = harness.Rects();
    ASSERT_TRUE(rects);
    const auto* button = rects->Find(close);
    ASSERT_NE(button, nullptr);
    // The OKAY button is drawn in the style's accept green (#2EAE5F).
    EXPECT_TRUE(Near(shot->At(button->centreX() - button->width / 3, button->centreY()), {0x2E, 0xAE, 0x5F, 255}, 40));

    ASSERT_TRUE(harness.Click(close, error)) << error;
    ASSERT_TRUE(harness.WaitForLog("new high score")) << harness.Output();
    const std::string tap = "HighScore/CanvasHighScore/TapArea";
    ASSERT_TRUE(harness.WaitForWidget(tap)) << harness.Output();
    // The stage's backdrop at the bottom corner, and the title and the number drawn on the top
    // block. The widget list may run a frame ahead of the pixels, so a few frames are looked at.
    const glm::u8vec4 stage{43, 51, 102, 255};
    for (int look = 0; look < 30; ++look) {
        shot = harness.Screenshot();
        ASSERT_TRUE(shot);
        if (Near(shot->At(4, shot->height - 4), stage)) break;
    }
    EXPECT_TRUE(Near(shot->At(4, shot->height - 4), stage)) << "stage backdrop";
    EXPECT_GT(InkIn(*shot, shot->height / 10, shot->height / 3, stage), 200) << "no title block";
    // The hero walks in from beside the screen and stands between the ribbon and the tap line.
    ASSERT_TRUE(harness.WaitForLog("new-high-score hero in place")) << harness.Output();
    const int heroTop = shot->height * 36 / 100, heroBottom = shot->height * 80 / 100;
    for (int look = 0; look < 30; ++look) {
        shot = harness.Screenshot();
        ASSERT_TRUE(shot);
        if (InkIn(*shot, heroTop, heroBottom, stage) > 2000) break;
    }
    qv::test::KeepScreenshot(*shot, "results_2_high_score.png");
    EXPECT_GT(InkIn(*shot, heroTop, heroBottom, stage), 2000) << "no hero on the stage";
    // It stands in the middle: the stage shows at both sides of it.
    const int heroMiddle = (heroTop + heroBottom) / 2;
    EXPECT_TRUE(Near(shot->At(shot->width / 10, heroMiddle), stage)) << "left of the hero";
    EXPECT_TRUE(Near(shot->At(shot->width * 9 / 10, heroMiddle), stage)) << "right of the hero";

    ASSERT_TRUE(harness.Click(tap, error)) << error;
    const auto opened = harness.WaitForLog("results: score");
    ASSERT_TRUE(opened) << harness.Output();
    const bool coins = opened->find("coins 0") == std::string::npos;
    const std::string claim = "GameOver/CanvasGameOver/Get/ClaimBtn";
    const std::string back = "GameOver/CanvasGameOver/Bottom/BackBtn";
    ASSERT_TRUE(harness.WaitForWidget(coins ? claim : back)) << harness.Output();
    shot = harness.Screenshot();
    ASSERT_TRUE(shot);
    qv::test::KeepScreenshot(*shot, "results_3_results.png");
    // The page's backdrop (the style's "panel", #2C3366) at the top-left corner.
    EXPECT_TRUE(Near(shot->At(4, 4), {0x2C, 0x33, 0x66, 255})) << "results backdrop";
    if (coins) {
        ASSERT_TRUE(harness.Click(claim, error)) << error;
        ASSERT_TRUE(harness.WaitForLog("coins claimed")) << harness.Output();
    }
    ASSERT_TRUE(harness.WaitForWidget(back)) << harness.Output();
    shot = harness.Screenshot();
    ASSERT_TRUE(shot);
    qv::test::KeepScreenshot(*shot, "results_4_claimed.png");

    ASSERT_TRUE(harness.Click(back, error)) << error;
    ASSERT_TRUE(harness.WaitForLog("game state over -> menu")) << harness.Output();
    ASSERT_TRUE(harness.WaitForWidget("MainGame/CanvasMainGame/ContainUIMenu/ButtonPlay")) << harness.Output();

    ASSERT_TRUE(harness.PressKey("Escape", error)) << error;
    ASSERT_TRUE(harness.WaitForLog("dialog QuitGamePanel opened")) << harness.Output();
    const std::string quit = "TopMenu/CanvasQuitBox/QuitGamePanel/Box/ButtonQuit";
    ASSERT_TRUE(harness.WaitForWidget(quit)) << harness.Output();
    harness.WaitForLog("'OnDialogOpened' on 'QuitGamePanel'", std::chrono::seconds(10));
    shot = harness.Screenshot();
    ASSERT_TRUE(shot);
    qv::test::KeepScreenshot(*shot, "results_5_quit_box.png");
    const auto quitRects = harness.Rects();
    ASSERT_TRUE(quitRects);
    const auto* quitButton = quitRects->Find(quit);
    ASSERT_NE(quitButton, nullptr);
    // Quit in the style's danger red (#E5484D).
    EXPECT_TRUE(Near(shot->At(quitButton->centreX() - quitButton->width / 3, quitButton->centreY()),
                     {0xE5, 0x48, 0x4D, 255}, 40));
    ASSERT_TRUE(harness.Click(quit, error)) << error;
    ASSERT_TRUE(harness.WaitForLog("quit asked for")) << harness.Output();
    const auto status = harness.process().WaitForExit(WindowHarness::kDefaultWait);
    ASSERT_TRUE(status) << harness.Output();
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "status " << *status;
}

}  // namespace
