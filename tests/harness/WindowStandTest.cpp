// The in-process window stand: the main scene built by content/, as the game builds it, drawn by
// the window front end under the stand's own Xvfb, its widgets found by path in the ui-rects list,
// their pixels read back, and xdotool's clicks and keys reaching the world's input.
#include "tests/support/window/WindowStand.h"

#include "tests/support/game/GameSandbox.h"
#include "tests/support/game/MainGameScene.h"
#include "tests/support/window/Xdotool.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/UiRectsDump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>

namespace {

using qv::test::WindowStand;
using qv::test::Xdotool;

constexpr std::string_view kPlayButton = "MainGame/CanvasMainGame/ContainUIMenu/ButtonPlay";

class WindowStandTest : public qv::test::GameTest {
protected:
    void SetUp() override {
        std::string problem;
        ASSERT_TRUE(qv::test::MainGameScene::Build(sandbox.Driver(), std::filesystem::path(QV_SOURCE_DIR) / "assets", problem))
            << problem;
        std::string error;
        ASSERT_TRUE(stand.Open(sandbox.World(), error)) << error;
        ASSERT_TRUE(stand.DrawFrames(3));
    }

    std::optional<engine::UiRectsDump::Widget> Widget(std::string_view path) {
        const auto widgets = engine::UiRectsDump(sandbox.World(), "unused").Collect();
        const auto found = std::find_if(widgets.begin(), widgets.end(), [path](const auto& w) { return w.path == path; });
        if (found == widgets.end()) return std::nullopt;
        return *found;
    }

    // Draws frames until `done` holds; X events reach the window a little after xdotool returns.
    bool DrawUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < deadline) {
            if (!stand.DrawFrames(1)) return false;
            if (done()) return true;
        }
        return false;
    }

    WindowStand stand;
};

TEST_F(WindowStandTest, DrawsAContentSceneWhoseWidgetsAreFoundByPath) {
    EXPECT_EQ(sandbox.World().screen().width, 720);
    EXPECT_EQ(sandbox.World().screen().height, 1280);
    const auto play = Widget(kPlayButton);
    ASSERT_TRUE(play);
    EXPECT_TRUE(play->reachable);

    const auto shot = stand.Grab();
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->width, 720);
    ASSERT_EQ(shot->height, 1280);
    // The screen rectangle is y up; the picture's rows go down from the top.
    const glm::vec2 centre = play->screenRect.center();
    const glm::u8vec4 pixel = shot->At(static_cast<int>(centre.x), 1280 - static_cast<int>(centre.y));
    EXPECT_GT(pixel.r + pixel.g + pixel.b, 3 * 120) << "the button's plain image is light";
}

TEST_F(WindowStandTest, XdotoolClicksAndKeysReachTheWorld) {
    const auto play = Widget(kPlayButton);
    ASSERT_TRUE(play);
    engine::log::Capture capture;
    std::string error;
    const glm::vec2 centre = play->screenRect.center();
    ASSERT_TRUE(Xdotool::Click(stand.WindowId(), static_cast<int>(centre.x), 1280 - static_cast<int>(centre.y), error)) << error;
    EXPECT_TRUE(DrawUntil([&] { return capture.Contains("ui click on " + std::string(kPlayButton)); }));

    stand.Focus();
    ASSERT_TRUE(Xdotool::Key("Escape", error)) << error;
    const engine::Input* input = sandbox.World().GetService<engine::Input>();
    ASSERT_NE(input, nullptr);
    EXPECT_TRUE(DrawUntil([&] { return input->GetKeyDown(engine::KeyCode::Escape); }));
}

}  // namespace
