// The waiting overlay over the menu in the game's window: the menu dimmed behind it, the notice box
// in the middle. QV_KEEP_SCREENSHOTS=DIR keeps the screenshots.
#include "tests/support/window/WindowStand.h"
#include "tests/support/window/KeepScreenshot.h"

#include "state/AllLanguages.h"
#include "state/LoadingPanel.h"
#include "state/Modules.h"
#include "tests/support/game/GameSandbox.h"
#include "tests/support/game/MainGameScene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

int Brightness(glm::u8vec4 p) { return p.r + p.g + p.b; }

class LoadingOverlayWindowTest : public qv::test::GameTest {};

TEST_F(LoadingOverlayWindowTest, TheOverlayDimsTheMenuAndShowsItsNoticeInTheMiddle) {
    const std::filesystem::path assets = std::filesystem::path(QV_SOURCE_DIR) / "assets";
    qv::AllLanguages::Load(assets, 300);
    qv::Modules::myName = "R.4821";
    std::string problem;
    ASSERT_TRUE(qv::test::MainGameScene::Build(sandbox.Driver(), std::filesystem::path(QV_SOURCE_DIR) / "assets", problem))
        << problem;
    qv::test::WindowStand stand;
    std::string error;
    ASSERT_TRUE(stand.Open(sandbox.World(), error)) << error;
    ASSERT_TRUE(stand.DrawFrames(3));
    const auto menu = stand.Grab();
    ASSERT_TRUE(menu);

    engine::GameObject& root = *qv::Modules::containLoading;
    root.SetActive(true);
    root.GetComponent<qv::LoadingPanel>()->CallStart("");
    ASSERT_TRUE(stand.DrawFrames(40));  // past the first dot
    const auto shot = stand.Grab();
    ASSERT_TRUE(shot);
    qv::test::KeepScreenshot(*menu, "menu_before_loading.png");
    qv::test::KeepScreenshot(*shot, "menu_loading.png");
    // Away from the box the menu shows through darker; the box in the middle is the dialog frame.
    const int x = shot->width / 2;
    for (const int y : {shot->height / 6, shot->height * 5 / 6}) {
        EXPECT_LT(Brightness(shot->At(x, y)), Brightness(menu->At(x, y))) << "row " << y;
    }
    EXPECT_GT(Brightness(shot->At(x, shot->height / 2 - 60)), Brightness(shot->At(x, shot->height / 6)));
}

}  // namespace
