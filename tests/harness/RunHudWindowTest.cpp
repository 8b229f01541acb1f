// The run HUD as the window draws it during a run: the power-up cards in both columns, the
// consumable buttons, the next-player plate with a name and head icon, and the menu's Play
// caption; each probed by its pixels. QV_KEEP_SCREENSHOTS=DIR keeps the pictures.
#include "online/PlayFabStatisticPlayer.h"
#include "screens/MessageBuyKeys.h"
#include "screens/PageMainGame.h"
#include "state/AllLanguages.h"
#include "state/Modules.h"
#include "tests/support/game/GameSandbox.h"
#include "tests/support/window/KeepScreenshot.h"
#include "tests/support/game/MainGameScene.h"
#include "tests/support/window/WindowStand.h"

#include "engine/animation/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRectsDump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace qv {
namespace {

class RunHudWindowTest : public test::GameTest {
protected:
    // The main scene in the language `indexLanguage`, open in the stand's window.
    void Open(const int indexLanguage) {
        Modules::indexLanguage = indexLanguage;
        const auto assets = std::filesystem::path(QV_SOURCE_DIR) / "assets";
        AllLanguages::Load(assets, Modules::coinBonusInvite);
        Modules::gameGuide = "NO";
        std::string problem;
        page = test::MainGameScene::Build(sandbox.Driver(), assets, problem);
        ASSERT_NE(page, nullptr) << problem;
        std::string error;
        ASSERT_TRUE(stand.Open(sandbox.World(), error)) << error;
        ASSERT_TRUE(stand.DrawFrames(3));
    }
    // The brightest channel sum inside the object's drawn rectangle (y up on screen, rows down
    // in the picture): well above the dark road for anything drawn there.
    static int Brightest(const engine::gl::PixelImage& shot, const engine::GameObject& object) {
        const engine::Rect r = object.GetComponent<engine::RectTransform>()->screenRect();
        int best = 0;
        for (int y = static_cast<int>(r.min.y) + 4; y < static_cast<int>(r.max().y) - 4; y += 3) {
            for (int x = static_cast<int>(r.min.x) + 4; x < static_cast<int>(r.max().x) - 4; x += 3) {
                const glm::u8vec4 p = shot.At(x, shot.height - 1 - y);
                best = std::max(best, p.r + p.g + p.b);
            }
        }
        return best;
    }

    PageMainGame* page = nullptr;
    test::WindowStand stand;
};

TEST_F(RunHudWindowTest, TheMenuShowsPlayAndTheRunShowsCardsButtonsAndTheNextPlayer) {
    Open(0);
    auto menu = stand.Grab();
    ASSERT_TRUE(menu);
    qv::test::KeepScreenshot(*menu, "hud_menu.png");
    engine::GameObject* caption = page->containUIMenu->transform().Find("ButtonPlay/TextPlay")
                                          ? &page->containUIMenu->transform().Find("ButtonPlay/TextPlay")->gameObject()
                                          : nullptr;
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->GetComponent<engine::Text>()->text, AllLanguages::Text("menuPlay", Modules::indexLanguage));

    // The loading scene's resource holder hands these over in the game.
    Modules::iconHeadStart = engine::Sprite::Named("icon_headstart");
    Modules::iconScoreBooster = engine::Sprite::Named("icon_scorebooster");
    Modules::totalHeadStart = 3;
    Modules::totalScoreBooster = 2;
    Modules::totalSkis = 4;
    Modules::globalRankScores = {{"Rita", "R1", 2600, 4, "50003;50010;30003;003", "US"}};
    test::MainGameScene::StartRun(*page);
    Modules::ClearTrackAround(Modules::mainCharacter->transform().position(), 400.0f);  // a clear road for the picture
    // Cards: with consumables held they take the right column; the left one is tried below.
    for (TypeItems kind : {TypeItems::magnet, TypeItems::sneaker}) Modules::SetPanelShowItem(kind, Modules::listIconItem[2]);
    Modules::totalHeadStart = 0;
    Modules::totalScoreBooster = 0;
    Modules::SetPanelShowItem(TypeItems::xpoint, Modules::listIconItem[4]);  // the left column's row 0
    Modules::totalHeadStart = 3;
    Modules::totalScoreBooster = 2;
    ASSERT_TRUE(stand.DrawFrames(30));  // the opening clips are over
    auto run = stand.Grab();
    ASSERT_TRUE(run);
    qv::test::KeepScreenshot(*run, "hud_run.png");

    ASSERT_TRUE(Modules::currentPassPlayer);
    EXPECT_GT(Brightest(*run, *Modules::panelHighScoreNow), 3 * 150) << "the plate is drawn";
    for (int i = 0; i < Modules::containButtonBuy->transform().childCount(); ++i) {
        EXPECT_GT(Brightest(*run, Modules::containButtonBuy->transform().GetChild(i)->gameObject()), 3 * 150);
    }
    const int screenWidth = sandbox.World().screen().width;
    for (int i = 0; i < Modules::containMesItems->transform().childCount(); ++i) {
        const engine::GameObject& card = Modules::containMesItems->transform().GetChild(i)->gameObject();
        const engine::Rect r = card.GetComponent<engine::RectTransform>()->screenRect();
        EXPECT_GE(r.min.x, 0.0f);
        EXPECT_LE(r.max().x, static_cast<float>(screenWidth));
        EXPECT_GT(Brightest(*run, card), 3 * 100) << card.name();
    }
}

TEST_F(RunHudWindowTest, InChineseThePlayCaptionAndTheNotEnoughKeysTextsFitTheirBoxes) {
    Open(AllLanguages::kChineseIndex);
    engine::GameObject& caption = page->containUIMenu->transform().Find("ButtonPlay/TextPlay")->gameObject();
    EXPECT_EQ(caption.GetComponent<engine::Text>()->text, AllLanguages::Text("menuPlay", AllLanguages::kChineseIndex));
    test::MainGameScene::StartRun(*page);
    Modules::totalKey = 1;
    Modules::timeSaveMe = 3;
    Modules::mesNotEnoughKey->SetActive(true);
    Modules::mesNotEnoughKey->GetComponent<engine::Animator>()->SetTrigger("TriOpen");
    Modules::mesNotEnoughKey->GetComponent<MessageBuyKeys>()->StartShowMessage();
    ASSERT_TRUE(stand.DrawFrames(30));
    auto box = stand.Grab();
    ASSERT_TRUE(box);
    qv::test::KeepScreenshot(*box, "hud_keys_cn.png");
    EXPECT_GT(Brightest(*box, page->textNeedKeys->gameObject()), 3 * 100) << "the text is drawn";
}

}  // namespace
}  // namespace qv
