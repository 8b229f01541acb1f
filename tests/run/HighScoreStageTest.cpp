// The new-high-score page's stage in the main scene: the hero that walks in ends up seen whole
// through the page's camera, between the score ribbon and the "tap to continue" line, and drawn by
// that camera alone.
#include "tests/run/RunFixture.h"

#include "online/PageHighScore.h"

#include "engine/render/Camera.h"
#include "engine/render/FrameDescription.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>

using namespace qv;

namespace {

class HighScoreStageTest : public test::RunTest {};

TEST_F(HighScoreStageTest, TheWalkedInHeroStandsWholeBetweenTheRibbonAndTheTapLine) {
    StartRun();
    StepPhysics(5);
    Modules::gameType = GameType::Normal;
    Modules::totalScore = 0.0f;
    Modules::scorePlayer = 50.0f;
    Modules::HandleGameOver();
    ASSERT_TRUE(Modules::containHighScore->activeSelf());
    StepSeconds(3.0);  // the walk of 4 units at 3 units a second is over

    engine::GameObject& stage = Modules::containHighScore->transform().Find("MainCamera")->gameObject();
    auto* page = stage.GetComponent<PageHighScore>();
    auto* camera = stage.GetComponent<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    ASSERT_TRUE(page->heroShow);
    EXPECT_TRUE(page->moveOver);

    // Every body part's centre, in the camera's viewport (y up): the ribbon's bottom edge is at
    // 420 of the page's 1280 rows from the top, the tap line's top at 1060.
    const auto parts = page->heroShow->GetComponentsInChildren<engine::MeshRenderer>();
    ASSERT_FALSE(parts.empty());
    float lowest = 1.0f, highest = 0.0f;
    for (const engine::MeshRenderer* part : parts) {
        const glm::vec3 at = camera->WorldToViewportPoint(part->transform().position());
        EXPECT_GT(at.z, camera->nearClipPlane);
        EXPECT_GT(at.x, 0.2f);
        EXPECT_LT(at.x, 0.8f);
        lowest = std::min(lowest, at.y);
        highest = std::max(highest, at.y);
    }
    EXPECT_LT(highest, 1.0f - 420.0f / 1280.0f) << "the head hides behind the score ribbon";
    EXPECT_GT(lowest, 1.0f - 1060.0f / 1280.0f) << "the feet stand on the tap line";

    // The page's camera is the only one drawing, and it draws every part of the hero.
    const auto frame = engine::FrameDescription::Describe(World());
    ASSERT_EQ(frame.views.size(), 1u);
    EXPECT_EQ(frame.views[0].camera, camera);
    for (const engine::MeshRenderer* part : parts) {
        EXPECT_NE(std::find(frame.views[0].renderers.begin(), frame.views[0].renderers.end(), part),
                  frame.views[0].renderers.end())
                << part->gameObject().name();
    }
}

}  // namespace
