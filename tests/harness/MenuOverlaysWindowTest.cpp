// The top bar, the reward pop-up and the toast drawn in the game's window: the main scene built by
// content/ on the in-process window stand (a player reaches the pop-up and the toast only through
// pages still to come), pixels probed where each overlay stands. QV_KEEP_SCREENSHOTS=DIR keeps
// the screenshots for a person to look at.
#include "meta/NoticeController.h"
#include "screens/GetItemsController.h"
#include "screens/TopMenuPannel.h"
#include "state/AllLanguages.h"
#include "state/Modules.h"
#include "state/PageLookup.h"
#include "tests/support/game/GameSandbox.h"
#include "tests/support/window/KeepScreenshot.h"
#include "tests/support/game/MainGameScene.h"
#include "tests/support/window/WindowHarness.h"
#include "tests/support/window/WindowStand.h"

#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

using qv::Modules;

class MenuOverlaysWindowTest : public qv::test::GameTest {
protected:
    void SetUp() override {
        Modules::gameGuide = "NO";
        const std::filesystem::path assets = std::filesystem::path(QV_SOURCE_DIR) / "assets";
        qv::AllLanguages::Load(assets, Modules::coinBonusInvite);  // the labels in English, as the loading scene reads them
        std::string problem;
        ASSERT_TRUE(qv::test::MainGameScene::Build(sandbox.Driver(), assets, problem))
            << problem;
        std::string error;
        ASSERT_TRUE(stand.Open(sandbox.World(), error)) << error;
        Modules::containTopMenu->SetActive(true);  // as the menu shows it
        ASSERT_TRUE(stand.DrawFrames(3));
        bar = qv::PageLookup::InTopMenuCamera<qv::TopMenuPannel>(Modules::containTopMenu);
        ASSERT_NE(bar, nullptr);
    }


    // The screen rectangle of a UI object, y up.
    static engine::Rect RectOf(const engine::GameObject& object) {
        return object.GetComponent<engine::RectTransform>()->screenRect();
    }
    static engine::Rect RectOf(const engine::Transform* transform) {
        return transform ? RectOf(transform->gameObject()) : engine::Rect{};
    }

    // The pixel at a screen point given y up.
    static glm::u8vec4 At(const engine::gl::PixelImage& shot, glm::vec2 point) {
        return shot.At(static_cast<int>(point.x), shot.height - 1 - static_cast<int>(point.y));
    }

    static int Brightness(glm::u8vec4 pixel) { return pixel.r + pixel.g + pixel.b; }

    qv::test::WindowStand stand;
    qv::TopMenuPannel* bar = nullptr;
};

TEST_F(MenuOverlaysWindowTest, TheTopBarShowsItsCountersAndItsOpenDropDownOverTheMenu) {
    Modules::totalScore = 1234567.0f;
    Modules::totalCoin = 1234;
    Modules::totalKey = 7;
    Modules::totalSkis = 5;
    Modules::myName = "R.204816";
    Modules::containTopMenu->SetActive(false);
    Modules::containTopMenu->SetActive(true);
    bar->OnClickMenuBtn();
    ASSERT_TRUE(stand.DrawFrames(40));
    EXPECT_EQ(bar->max->text, "1,234,567");
    EXPECT_EQ(bar->coin->text, "1.23K");
    const auto shot = stand.Grab();
    ASSERT_TRUE(shot);
    qv::test::KeepScreenshot(*shot, "top_bar_drop_down.png");

    // The drop-down's settings button (a light blue button) over the 3D menu scene.
    engine::GameObject& panel = bar->anim->transform().Find("Panel")->gameObject();
    ASSERT_TRUE(panel.activeSelf());
    const glm::u8vec4 settings = At(*shot, RectOf(panel.transform().Find("ButtonSetting")).center() + glm::vec2(-110, -22));
    EXPECT_GT(settings.b, settings.r + 40) << "the settings button is drawn in the primary blue";
    // The bar's plate is dark under the coin counter's icon... and the coin icon is gold.
    const glm::u8vec4 coinIcon = At(*shot, RectOf(bar->coin->transform().parent()->Find("Icon")).center() + glm::vec2(-18, 0));
    EXPECT_GT(coinIcon.r, coinIcon.b + 60) << "the coin icon is gold";
}

TEST_F(MenuOverlaysWindowTest, TheRewardPopUpFliesItsTilesUnderAToastOverEveryPage) {
    engine::GameObject& root = *Modules::containGetItem;
    auto* popup = root.GetComponent<qv::GetItemsController>();
    ASSERT_NE(popup, nullptr);
    root.SetActive(true);
    popup->ShowItems({{10001, 10001, 1500}, {10002, 10002, 3}, {20008, 20008, 3}}, nullptr, false);
    ASSERT_TRUE(stand.DrawFrames(114));  // every tile popped in (0.4 to 1.8 s)
    auto* toast = Modules::containNotice->GetComponent<qv::NoticeController>();
    ASSERT_NE(toast, nullptr);
    toast->CallStart("m_coinNotEnough", false, true);
    popup->OnClickGetItem(true);
    ASSERT_TRUE(stand.DrawFrames(27));  // the toast has slid in; the first two tiles fly
    const auto shot = stand.Grab();
    ASSERT_TRUE(shot);
    qv::test::KeepScreenshot(*shot, "reward_popup_toast.png");

    const engine::Transform& row = popup->itemPanel->transform();
    ASSERT_EQ(row.childCount(), 3);
    const engine::Rect settled = RectOf(row.GetChild(2)->gameObject());
    const engine::Rect flying = RectOf(row.GetChild(0)->gameObject());
    EXPECT_GT(flying.center().y, settled.center().y + 40) << "the first tile is on its way up";
    // The pop-up's shade darkens the menu; its panel is light; the toast's plate is drawn over all.
    const glm::u8vec4 panel = At(*shot, RectOf(*popup->getItemBtn).center() + glm::vec2(0, 90));
    EXPECT_GT(Brightness(panel), 3 * 150);
    const engine::Rect plate = RectOf(toast->notice->transform().parent()->gameObject());
    EXPECT_GT(plate.min.y, shot->height * 0.75f) << "the toast stands at the top";
    const glm::u8vec4 toastPixel = At(*shot, plate.center() + glm::vec2(plate.width() * 0.45f, 0));
    EXPECT_NEAR(toastPixel.r, 0x2C, 12) << "the toast's plate in the panel colour, not shaded";
    EXPECT_NEAR(toastPixel.b, 0x66, 12);
}

TEST_F(MenuOverlaysWindowTest, AMissionToastShowsItsMarkAndTheMissionCompleteLine) {
    auto* toast = Modules::containNotice->GetComponent<qv::NoticeController>();
    ASSERT_NE(toast, nullptr);
    toast->CallStart("Collect 1,000 coins in one run", true, false);
    ASSERT_TRUE(stand.DrawFrames(30));  // slid in after 0.3 s
    const auto shot = stand.Grab();
    ASSERT_TRUE(shot);
    qv::test::KeepScreenshot(*shot, "mission_toast.png");
    const glm::u8vec4 mark = At(*shot, RectOf(*toast->missionImage).center() + glm::vec2(-30, 0));
    EXPECT_GT(mark.g, mark.r + 40) << "the mission mark is the green tick";
    EXPECT_EQ(toast->missionComplete->text, "Mission complete!");
    EXPECT_TRUE(toast->missionComplete->gameObject().activeInHierarchy());
}

}  // namespace

namespace {

using qv::test::WindowHarness;

constexpr std::string_view kBar = "TopMenu/ContainTopMenuCamera/";

// The real executable: the bar on the menu a player meets, its drop-down and the settings dialog.
class TopBarGameWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(harness.Start({.executable = QV_GAME_EXECUTABLE}, error)) << error;
        ASSERT_TRUE(harness.WaitForLog("game state over -> menu")) << harness.Output();
    }


    // The widget at `path` once its opening animation has brought it to its full height (a
    // dialog's pop grows past it first; its alpha is whole by then).
    std::optional<qv::test::UiWidget> WaitForHeight(const std::string& path, int height) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < deadline) {
            if (const auto rects = harness.Rects()) {
                for (const auto& widget : rects->widgets) {
                    if (widget.path == path && widget.reachable && widget.height == height) return widget;
                }
            }
        }
        return std::nullopt;
    }

    WindowHarness harness;
};

TEST_F(TopBarGameWindowTest, TheMenuButtonDropsTheMenuDownAndItsSettingsButtonOpensTheSettings) {
    std::string error;
    ASSERT_TRUE(harness.Click(std::string(kBar) + "Title/ButtonMenu", error)) << error << harness.Output();
    const auto settings = WaitForHeight(std::string(kBar) + "DropDown/Panel/ButtonSetting", 76);
    ASSERT_TRUE(settings) << harness.Output();
    const auto shot = harness.Screenshot();
    ASSERT_TRUE(shot);
    qv::test::KeepScreenshot(*shot, "game_top_bar_drop_down.png");
    const glm::u8vec4 button = shot->At(settings->left + 12, settings->top + settings->height - 16);
    EXPECT_GT(button.b, button.r + 40) << "the drop-down's settings button in the primary blue";

    ASSERT_TRUE(harness.Click(settings->path, error)) << error;
    const auto close = WaitForHeight(std::string(kBar) + "MesSetting/ButtonClose", 88);
    ASSERT_TRUE(close) << harness.Output();
    if (const auto dialog = harness.Screenshot()) qv::test::KeepScreenshot(*dialog, "game_settings.png");
    ASSERT_TRUE(harness.Click(close->path, error)) << error;
    ASSERT_TRUE(harness.WaitForLog("ui click on " + close->path)) << harness.Output();
    // The bar stays over the menu once the dialog is closed; a tap beside the open drop-down
    // closes it.
    ASSERT_TRUE(harness.Click(std::string(kBar) + "DropDown/Outside", error)) << error << harness.Output();
    EXPECT_TRUE(harness.WaitForWidget(std::string(kBar) + "Title/ButtonMenu")) << harness.Output();
}

}  // namespace
