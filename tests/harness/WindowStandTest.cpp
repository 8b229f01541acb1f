// The in-process window stand: the main scene built by content/, as the game builds it, drawn by
// the window front end under the stand's own Xvfb, its widgets found by path in the ui-rects list
// and their pixels read back.
#include "tests/support/window/WindowStand.h"

#include "tests/support/game/GameSandbox.h"
#include "tests/support/game/MainGameScene.h"

#include "engine/ui/UiRectsDump.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using qv::test::WindowStand;

class WindowStandTest : public qv::test::GameTest {};

TEST_F(WindowStandTest, DrawsAContentSceneWhoseWidgetsAreFoundByPath) {
    engine::World& world = sandbox.World();
    world.paths().assetsDir = std::filesystem::path(QV_SOURCE_DIR) / "assets";
    world.paths().generatedDir = QV_GENERATED_DIR;
    std::string problem;
    ASSERT_TRUE(qv::test::MainGameScene::Build(sandbox.Driver(), world.paths().assetsDir, problem)) << problem;

    WindowStand stand;
    std::string error;
    ASSERT_TRUE(stand.Open(world, error)) << error;
    ASSERT_TRUE(stand.DrawFrames(3));
    EXPECT_EQ(world.screen().width, 720);
    EXPECT_EQ(world.screen().height, 1280);

    const engine::UiRectsDump rects(world, "unused");
    const auto widgets = rects.Collect();
    const auto play = std::find_if(widgets.begin(), widgets.end(), [](const engine::UiRectsDump::Widget& w) {
        return w.path == "MainGame/CanvasMainGame/ContainUIMenu/ButtonPlay";
    });
    ASSERT_NE(play, widgets.end());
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

}  // namespace
