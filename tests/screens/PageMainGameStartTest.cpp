// From the menu's Play into a running run, in the real main scene: the Play button, the camera's
// start animation and its closing event, the walk of hero and chaser to their run points, and the
// begin of play.
#include "tests/run/RunFixture.h"

#include "online/FirebaseManager.h"
#include "state/InjectManager.h"

#include "clients/analytics/AnalyticsClient.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include <glm/geometric.hpp>

#include <vector>

using namespace qv;

namespace {

constexpr float kWalkInSpeed = 7.5f;      // units per second
constexpr double kCameraClipSeconds = 1.2;  // animation/camera.json "CameraMenuStart", its event at the end
constexpr double kHeroStartClipSeconds = 1.8;  // animation/hero_clips.json "OhNoMenu"

class RecordingAnalytics final : public clients::AnalyticsClient {
public:
    void LogEvent(clients::AnalyticsEvent event) override { events.push_back(std::move(event)); }
    std::vector<clients::AnalyticsEvent> events;
};

class PageMainGameStartTest : public test::RunTest {
protected:
    // Frames of kStep until the state leaves `state`; how many it took (capped at `most`).
    int StepWhile(const StatusGame state, const int most) {
        int frames = 0;
        while (Modules::statusGame == state && frames < most) {
            StepPhysics(1);
            ++frames;
        }
        return frames;
    }
    glm::vec3 ChaserAt() { return Chaser()->transform().position(); }
    glm::vec3 HeroAt() { return Modules::mainCharacter->transform().position(); }
};

TEST_F(PageMainGameStartTest, TheStartAnimationEndsInTheWalkInAndTheRunPlaysWhenTheHerosClipHasPassed) {
    const glm::vec3 heroMenuPoint = HeroAt();
    Page().ClickPlayGame(false);
    EXPECT_FALSE(Page().containUIMenu->activeSelf());
    EXPECT_TRUE(Page().GetComponent<engine::Animator>()->IsTriggerSet("TriPlay"));

    const int menuFrames = StepWhile(StatusGame::menu, 200);
    EXPECT_NEAR(menuFrames * kStep, kCameraClipSeconds, 2 * kStep) << "the camera clip's closing event starts it";
    ASSERT_EQ(Modules::statusGame, StatusGame::start);
    EXPECT_FALSE(Page().containUIPlay->activeSelf());
    // The hero stepped back to its show point; the chaser stands at its menu place.
    EXPECT_LT(HeroAt().z, heroMenuPoint.z - 1.0f);
    const glm::vec3 chaserTarget(Chaser()->pointX, ChaserAt().y, Chaser()->pointZNear);

    // Both walk at 7.5 units per second toward their points.
    const glm::vec3 chaserBefore = ChaserAt();
    StepPhysics(1);
    EXPECT_NEAR(glm::length(ChaserAt() - chaserBefore), kWalkInSpeed * kStep, 1e-4);
    EXPECT_LT(glm::length(ChaserAt() - chaserTarget), glm::length(chaserBefore - chaserTarget));

    const int walkFrames = 1 + StepWhile(StatusGame::start, 200);
    EXPECT_NEAR(walkFrames * kStep, kHeroStartClipSeconds, 3 * kStep);  // play begins on the frame after
    ASSERT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_TRUE(Page().containUIPlay->activeSelf());
    EXPECT_FALSE(Page().containUIMenu->activeSelf());
    EXPECT_NEAR(HeroAt().x, heroMenuPoint.x, 1e-4);
    EXPECT_NEAR(HeroAt().z, heroMenuPoint.z, 1e-4) << "the hero ends exactly on its run point";
    EXPECT_TRUE(Modules::beIdle) << "the next player to pass is shown";
}

TEST_F(PageMainGameStartTest, TappingThePlayButtonOfTheLayoutStartsANormalRun) {
    RecordingAnalytics analytics;
    sandbox.UseClients({.analytics = &analytics});
    sandbox.World().CreateObject("FirebaseManager").AddComponent<FirebaseManager>();
    Modules::gameType = GameType::Rank;
    Modules::beFreeReBorn = false;
    engine::Transform* button = Page().containUIMenu->transform().Find("ButtonPlay");
    ASSERT_NE(button, nullptr);
    auto* rect = button->gameObject().GetComponent<engine::RectTransform>();
    ASSERT_NE(rect, nullptr);

    Driver().Tap(rect->screenRect().center());

    EXPECT_FALSE(Page().containUIMenu->activeSelf());
    EXPECT_FALSE(Modules::containTopMenu->activeSelf());
    EXPECT_EQ(Modules::gameType, GameType::Normal);
    EXPECT_TRUE(Modules::beFreeReBorn);
    EXPECT_EQ(Page().passScoreListType, GameType::Normal);
    EXPECT_EQ(analytics.events, (std::vector<clients::AnalyticsEvent>{{"Click_Run", {{"count", std::int64_t{1}}}}}));
    EXPECT_LT(StepWhile(StatusGame::menu, 200), 200) << "and the start animation runs to its event";
}

TEST_F(PageMainGameStartTest, TheRunStartEmptiesThePopUpQueueSoNoStaleStepRunsLater) {
    int opened = 0;
    int staleRuns = 0;
    InjectManager& queue = InjectManager::Instance();
    // The first step opens a pop-up (which asks for the next step when it closes); two wait.
    queue.RegisterInjects({[&] { ++opened; }, [&] { ++staleRuns; }, [&] { ++staleRuns; }});
    ASSERT_EQ(opened, 1);
    ASSERT_EQ(queue.Queue().size(), 2u);

    test::MainGameScene::StartRun(Page());
    ASSERT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_TRUE(queue.Queue().empty());

    queue.ExecuteNext();  // the pop-up closes during the run
    EXPECT_EQ(staleRuns, 0);
}

}  // namespace

TEST_F(PageMainGameStartTest, ThePauseButtonShowsButInARankedRunAndTakesNoTapInAnOnlineRacesView) {
    engine::GameObject* button = Page().buttonPause.Get();
    ASSERT_NE(button, nullptr) << "the layout wires the pause button";
    auto* tap = button->GetComponent<engine::Button>();
    ASSERT_NE(tap, nullptr);
    const struct {
        const char* name;
        GameType type;
        bool onlineView;
        bool shown;
        bool takesTaps;
    } cases[] = {
        {"normal run", GameType::Normal, false, true, true},
        {"ranked run", GameType::Rank, false, false, true},
        {"online race's view", GameType::Normal, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Modules::gameType = c.type;
        Modules::startViewOnline = c.onlineView;
        Page().BeginPlay();
        EXPECT_EQ(button->activeSelf(), c.shown);
        EXPECT_EQ(tap->interactable, c.takesTaps);
    }
    Modules::startViewOnline = false;
}

TEST_F(PageMainGameStartTest, TappingThePauseButtonOpensThePauseBox) {
    Page().ClickPlayGame(false);
    StepWhile(StatusGame::menu, 200);
    StepWhile(StatusGame::start, 200);
    ASSERT_EQ(Modules::statusGame, StatusGame::play);
    auto* rect = Page().buttonPause->GetComponent<engine::RectTransform>();
    ASSERT_NE(rect, nullptr);
    Driver().Tap(rect->screenRect().center());
    EXPECT_TRUE(Page().mesPauseGame->activeSelf());
}
