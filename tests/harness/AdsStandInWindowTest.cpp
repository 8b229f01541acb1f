// The test-mode stand-in video in the window: a crash's revive offer watched to its end over the
// frozen run, drawn by the window front end (QV_KEEP_SCREENSHOTS=DIR keeps the picture).
#include "clients/ads/StandInAds.h"
#include "run/HeroController.h"
#include "screens/MessageSaveMe.h"
#include "state/GameHost.h"
#include "state/Modules.h"
#include "tests/support/game/GameSandbox.h"
#include "tests/support/window/KeepScreenshot.h"
#include "tests/support/game/MainGameScene.h"
#include "tests/support/window/WindowStand.h"

#include "engine/ui/FreezeOverlay.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace qv {
namespace {

using M = Modules;

class AdsStandInWindowTest : public test::GameTest {
protected:
    void SetUp() override {
        auto& ads = sandbox.World().AddService<clients::StandInAds>(5.0);
        sandbox.UseClients(ServiceClients{.backend = GameHost::Backend(), .analytics = GameHost::Analytics(), .ads = &ads,
                                          .notifications = GameHost::Notifications(), .web = GameHost::Web()});
        M::gameGuide = "NO";
        M::bonusFirst = 1;
        M::totalScore = 1.0e9f;
        std::string problem;
        page = test::MainGameScene::Build(sandbox.Driver(), std::filesystem::path(QV_SOURCE_DIR) / "assets", problem);
        ASSERT_NE(page, nullptr) << problem;
        std::string error;
        ASSERT_TRUE(stand.Open(sandbox.World(), error)) << error;
        test::MainGameScene::StartRun(*page);
        M::beFreeReBorn = true;
        ASSERT_TRUE(stand.DrawFrames(30));
    }
    MessageSaveMe& Crash() {
        M::mainCharacter->GetComponent<HeroController>()->ColliderWithBarrier(TypeFalling::backScene);
        for (int i = 0; i < 120 && !M::mesSaveMeBox->activeSelf(); ++i) stand.DrawFrames(1);
        EXPECT_TRUE(M::mesSaveMeBox->activeSelf());
        stand.DrawFrames(20);
        return *M::mesSaveMeBox->GetComponent<MessageSaveMe>();
    }
    engine::FreezeOverlay& Overlay() { return engine::FreezeOverlay::Of(sandbox.World()); }

    PageMainGame* page = nullptr;
    test::WindowStand stand;
};

TEST_F(AdsStandInWindowTest, AVideoWatchedToItsEndRevivesAndOneClosedEarlyEndsTheRun) {
    Crash().OnClickFree();
    ASSERT_TRUE(Overlay().showing());
    ASSERT_TRUE(stand.DrawFrames(60));  // one second of the video over the frozen run
    const auto shot = stand.Grab();
    ASSERT_TRUE(shot);
    qv::test::KeepScreenshot(*shot, "ads_stand_in_video.png");
    // The close button is drawn in its own colour at its place.
    const glm::vec2 button = Overlay().SkipButtonRect().center();
    const glm::u8vec4 pixel = shot->At(static_cast<int>(button.x), shot->height - static_cast<int>(button.y));
    EXPECT_GT(pixel.r, 200);
    EXPECT_GT(pixel.g, 150);
    EXPECT_LT(pixel.b, 100);
    ASSERT_TRUE(stand.DrawFrames(250));  // past the 5 s
    EXPECT_FALSE(Overlay().showing());
    ASSERT_TRUE(stand.DrawFrames(2));
    EXPECT_EQ(M::statusGame, StatusGame::play);
    EXPECT_EQ(M::timeSaveMe, 1);

    // The second crash: its video closed early gives nothing; the offer runs on to the results.
    M::beFreeReBorn = true;
    ASSERT_TRUE(stand.DrawFrames(90));  // the stand-in is ready again a second after a show
    Crash().OnClickFree();
    ASSERT_TRUE(Overlay().showing());
    stand.DrawFrames(30);
    Overlay().Close();
    ASSERT_TRUE(stand.DrawFrames(2));
    EXPECT_EQ(M::statusGame, StatusGame::over);
    EXPECT_EQ(M::timeSaveMe, 1);
}

}  // namespace
}  // namespace qv
