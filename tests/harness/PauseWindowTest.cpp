// A run paused in the game's window (the run tutorial marked done): the back key (Escape) opens
// the pause box over a frozen run and Home returns to the menu; in a second run a second Escape
// closes the box through the count-down and the run goes on. A screenshot at each stage (QV_KEEP_SCREENSHOTS=DIR keeps them) with pixel probes.
#include "state/GameHost.h"
#include "state/SaveLoadData.h"
#include "tests/support/window/WindowHarness.h"
#include "tests/support/window/KeepScreenshot.h"

#include "engine/device/DeviceId.h"
#include "engine/storage/PreferenceStore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

using qv::test::WindowHarness;


// Pixels of the band of rows [top, bottom) that differ between two shots of the same size.
int ChangedIn(const engine::gl::PixelImage& a, const engine::gl::PixelImage& b, const int top, const int bottom) {
    int changed = 0;
    for (int y = top; y < bottom; y += 2) {
        for (int x = 0; x < a.width; x += 2) {
            const glm::u8vec4 p = a.At(x, y), q = b.At(x, y);
            changed += (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b)) > 24 ? 1 : 0;
        }
    }
    return changed;
}

// A shot once two in a row are the same (a paused run with its box's clip over); none when the
// screen never stood still.
std::optional<engine::gl::PixelImage> Settled(WindowHarness& harness) {
    auto last = harness.Screenshot();
    for (int look = 0; look < 60 && last; ++look) {
        auto next = harness.Screenshot();
        if (next && ChangedIn(*last, *next, 0, next->height) < 20) return next;
        last = std::move(next);
    }
    return std::nullopt;
}

void SkipTheRunTutorial(const std::filesystem::path& dataDir) {
    // The integrity copies are keyed by the device id, which the game takes from the data folder.
    qv::GameHost::BindDeviceId(engine::DeviceId::LoadOrCreate(dataDir, "test", {}));
    engine::PreferenceStore store(dataDir / "preferences.sqlite");
    qv::GameHost::BindStore(&store);
    qv::SaveLoadData::SaveData("SaveGameGuide", "NO", true);
    qv::GameHost::BindStore(nullptr);
    qv::GameHost::BindDeviceId("");
}

TEST(PauseWindowTest, EscapePausesHomeReturnsToTheMenuAndEscapeResumesThroughTheCountDown) {
    WindowHarness harness;
    std::string error;
    ASSERT_TRUE(harness.Start({.executable = QV_GAME_EXECUTABLE, .prepare = SkipTheRunTutorial}, error)) << error;
    ASSERT_TRUE(harness.WaitForLog("game state over -> menu")) << harness.Output();
    const std::string play = "MainGame/CanvasMainGame/ContainUIMenu/ButtonPlay";
    const std::string home = "MainGame/CanvasMainGame/MesPauseGame/Box/ButtonHome";

    // Paused, then Home: back to the menu.
    ASSERT_TRUE(harness.Click(play, error)) << error;
    ASSERT_TRUE(harness.WaitForLog("game state start -> play")) << harness.Output();
    ASSERT_TRUE(harness.PressKey("Escape", error)) << error;
    ASSERT_TRUE(harness.WaitForLog("run paused")) << harness.Output();
    ASSERT_TRUE(harness.WaitForWidget(home)) << harness.Output();
    auto first = Settled(harness);
    ASSERT_TRUE(first);
    for (int look = 0; look < 10; ++look) ASSERT_TRUE(harness.Screenshot());
    auto paused = harness.Screenshot();
    ASSERT_TRUE(paused);
    qv::test::KeepScreenshot(*paused, "pause_1_paused.png");
    const engine::gl::PixelImage boxShown = *paused;
    EXPECT_LT(ChangedIn(*first, *paused, 0, paused->height), 50) << "the paused run moved";
    ASSERT_TRUE(harness.Click(home, error)) << error;
    ASSERT_TRUE(harness.WaitForLog("-> menu", std::chrono::seconds(30))) << harness.Output();
    ASSERT_TRUE(harness.WaitForWidget(play)) << harness.Output();
    auto menu = harness.Screenshot();
    ASSERT_TRUE(menu);
    qv::test::KeepScreenshot(*menu, "pause_2_home.png");
    EXPECT_GT(ChangedIn(*paused, *menu, 0, menu->height), 2000) << "the menu looks like the paused run";

    // A second run, paused, and Escape again: the box closes and counts down (3, 2, 1) before
    // the run goes on.
    ASSERT_TRUE(harness.Click(play, error)) << error;
    ASSERT_TRUE(harness.WaitForLog("game state start -> play")) << harness.Output();
    ASSERT_TRUE(harness.PressKey("Escape", error)) << error;
    ASSERT_TRUE(harness.WaitForLog("run paused")) << harness.Output();
    ASSERT_TRUE(harness.WaitForWidget(home)) << harness.Output();
    paused = Settled(harness);
    ASSERT_TRUE(paused);
    ASSERT_TRUE(harness.PressKey("Escape", error)) << error;
    // Looked at until the box's closing clip has taken it from the middle of the screen; a busy
    // machine may take many frames over it.
    auto counting = harness.Screenshot();
    for (int look = 0; look < 200 && counting &&
                       ChangedIn(boxShown, *counting, paused->height / 3, paused->height * 2 / 3) < 500;
         ++look) {
        counting = harness.Screenshot();
    }
    ASSERT_TRUE(counting);
    qv::test::KeepScreenshot(*counting, "pause_3_count_down.png");
    EXPECT_GE(ChangedIn(boxShown, *counting, paused->height / 3, paused->height * 2 / 3), 500) << "the pause box stays";
    ASSERT_TRUE(harness.WaitForLog("run resumed")) << harness.Output();
    const auto rects = harness.Rects();
    ASSERT_TRUE(rects);
    const auto* box = rects->Find(home);
    EXPECT_TRUE(box == nullptr || !box->reachable) << "the pause box is still open";
    auto resumed = harness.Screenshot();
    ASSERT_TRUE(resumed);
    qv::test::KeepScreenshot(*resumed, "pause_4_resumed.png");
}

}  // namespace
