// The single instances and page components the scenes place, found the way their callers find
// them, from the loading scene through the change to the main scene.
#include "content/GameScenes.h"

#include "meta/MissionManager.h"
#include "meta/PageShopItems.h"
#include "meta/SevenDayManager.h"
#include "online/FirebaseManager.h"
#include "online/MobileNotificationController.h"
#include "online/ServerSaveData.h"
#include "online/TournamentView.h"
#include "run/CreatePoolTerrains.h"
#include "run/CurvedController.h"
#include "screens/GuideManager.h"
#include "screens/SoundManager.h"
#include "screens/TopMenuPannel.h"
#include "state/GameDatabase.h"
#include "state/Modules.h"
#include "state/PageLookup.h"

#include "tests/support/game/GameSandbox.h"

#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>
#include <vector>

using namespace qv;

namespace {

// Each test gets a fresh sandbox with the scenes registered but none loaded. A test either calls
// LaunchToMainScene, or loads the loading scene itself and then calls StepToMainScene when it has
// something to check or change in between.
class GameScenesTest : public test::GameTest {
protected:
    void SetUp() override {
        World().paths().assetsDir = std::filesystem::path(QV_SOURCE_DIR) / "assets";
        // The sounds are the generated clips, as the game finds them beside itself.
        World().paths().generatedDir = QV_GENERATED_DIR;
        // Registration comes after both folders are set and before any load, since the tests load
        // scenes by name.
        GameScenes::Register(World());
    }
    engine::World& World() { return sandbox.World(); }

    // From launch until the loading scene has changed to the main scene, then the main scene's
    // Starts.
    void LaunchToMainScene() {
        // The ASSERT macros return from the enclosing function without a value, so both helpers
        // have to be void. If the load fails, the stepping below is skipped.
        ASSERT_TRUE(World().LoadSceneNow(GameScenes::kLoadingScene));
        StepToMainScene();
    }
    void StepToMainScene() {
        // Needs the loading scene to be loaded already: the next line reads the pool's size
        // through this reference.
        ASSERT_TRUE(Modules::poolTerrains);
        // The wait grows with the pool and has a fixed margin, so a scene that never changes fails
        // the test and does not hang it. A pool of 100 objects would allow 100 * 2 + 200 = 400
        // frames, or 8 s of game time at 0.02 s each.
        const int limit = Modules::poolTerrains->totalObject * 2 + 200;
        for (int frame = 0; frame < limit && World().activeSceneName() != GameScenes::kMainScene; ++frame) {
            // One frame at a time, so the loop stops on the first frame that sees the main scene
            // active.
            sandbox.Driver().StepFrames(1, 0.02);
        }
        // Tells the two ways out of the loop apart: scene reached, or limit used up.
        ASSERT_EQ(World().activeSceneName(), GameScenes::kMainScene);
        sandbox.Driver().StepFrame();
    }
};

TEST_F(GameScenesTest, TheMenuMusicPlayerComesWithTheLoadingSceneAndPlaysOnInTheMainScene) {
    ASSERT_TRUE(World().LoadSceneNow(GameScenes::kLoadingScene));
    SoundManager* music = SoundManager::Instance();
    ASSERT_NE(music, nullptr);
    ASSERT_TRUE(music->bgm);
    ASSERT_TRUE(music->bgm->clip());
    EXPECT_EQ(music->bgm->clip()->name(), "menuBgm");
    // The clip is assigned but silent at this point, which lets the later isPlaying check show
    // that the main scene started it.
    EXPECT_FALSE(music->bgm->isPlaying());

    Modules::BGMVolume = 70;  // after the profile was read
    StepToMainScene();
    EXPECT_EQ(SoundManager::Instance(), music) << "the loading scene's player is kept, and no other is made";
    // Comparing pointers shows that the first player survived; the count shows that no second one
    // sits beside it.
    EXPECT_EQ(World().FindObjectsOfType<SoundManager>(true).size(), 1u);
    ASSERT_TRUE(music->bgm);
    EXPECT_TRUE(music->bgm->isPlaying());  // the main page starts it
    EXPECT_TRUE(music->bgm->loop());
    // The volume setting is a percentage: 70 becomes 0.7 on the audio source.
    EXPECT_FLOAT_EQ(music->bgm->volume(), 0.7f);
}

TEST_F(GameScenesTest, EverySingleInstanceAndPageComponentIsFoundInTheMainScene) {
    LaunchToMainScene();
    // The lookups run while this list is being built, after the main scene is up. The loop then
    // uses EXPECT, so a single run names every instance that is absent.
    const std::vector<std::pair<const char*, bool>> instances = {
        {"GameDatabase", GameDatabase::Instance() != nullptr},
        {"ServerSaveData", ServerSaveData::Instance() != nullptr},
        {"FirebaseManager", FirebaseManager::Instance() != nullptr},
        {"SoundManager", SoundManager::Instance() != nullptr},
        {"GuideManager", GuideManager::Instance() != nullptr},
        {"MissionManager", MissionManager::Instance() != nullptr},
        {"SevenDayManager", SevenDayManager::Instance() != nullptr},
        {"MobileNotificationController", MobileNotificationController::Instance() != nullptr},
        {"CurvedController", CurvedController::Instance() != nullptr},
    };
    for (const auto& [name, found] : instances) EXPECT_TRUE(found) << name;

    // The page's Start drew the day's missions, so the run's reports have somewhere to go.
    ASSERT_TRUE(MissionManager::Instance()->currentNewMission);
    EXPECT_FALSE(MissionManager::Instance()->currentNewMission->NewMissionInfo.empty());
    // A fresh profile starts the menu tutorial at its first step.
    EXPECT_EQ(GuideManager::Instance()->currentExcuteGuideId, GuideManager::kFirstStep);

    TopMenuPannel* top = PageLookup::InTopMenuCamera<TopMenuPannel>(Modules::containTopMenu);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->gameObject().name(), PageLookup::kTopMenuCamera);
    EXPECT_EQ(top->transform().parent(), &Modules::containTopMenu->transform());
    EXPECT_NE(PageLookup::InMainCamera<PageShopItems>(Modules::containShopItem), nullptr);
    ASSERT_TRUE(Modules::containSevenDay);
    // The page's component has to be the very object Instance returns, or callers using the two
    // routes would work on different state.
    EXPECT_EQ(Modules::containSevenDay->GetComponent<SevenDayManager>(), SevenDayManager::Instance());
    ASSERT_TRUE(Modules::containTournament);
    EXPECT_NE(Modules::containTournament->GetComponent<TournamentView>(), nullptr);
}

TEST_F(GameScenesTest, LoadingTheMainSceneAgainMakesNoSecondKeptInstance) {
    LaunchToMainScene();
    SoundManager* music = SoundManager::Instance();
    MobileNotificationController* notifications = MobileNotificationController::Instance();
    // Loads the main scene directly while it is already active, without passing through the
    // loading scene again.
    ASSERT_TRUE(World().LoadSceneNow(GameScenes::kMainScene));
    sandbox.Driver().StepFrame();
    EXPECT_EQ(SoundManager::Instance(), music);
    EXPECT_EQ(MobileNotificationController::Instance(), notifications);
    // The pointer checks alone would still pass with a duplicate in the world, so the objects are
    // counted too.
    EXPECT_EQ(World().FindObjectsOfType<SoundManager>(true).size(), 1u);
    EXPECT_EQ(World().FindObjectsOfType<MobileNotificationController>(true).size(), 1u);
    // Only presence is required here: unlike the two kept instances, this one is not compared with
    // an earlier pointer.
    EXPECT_NE(MissionManager::Instance(), nullptr);
}

}  // namespace
