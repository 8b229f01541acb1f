// The curved world: fixed shapes per branch and the main road's drift on its own random stream.
#include "run/CurvedController.h"
#include "state/Modules.h"

#include "tests/run/TrackFixture.h"

#include "run/ChangeObjAlpha.h"

#include "engine/render/CurvedWorldController.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

using namespace qv;

namespace {

constexpr float kTolerance = 1e-5f;

class CurvedWorld : public qv::test::TrackTest {
protected:
    void MakeCurved(bool withController = true) {
        auto& go = World().CreateObject("Curved");
        if (withController) bend = &go.AddComponent<engine::CurvedWorldController>();
        curved = &go.AddComponent<CurvedController>();
        RunTuning::Load(std::filesystem::path(QV_SOURCE_DIR) / "assets").ApplyTo(*curved);
        Driver().StepFrames(1, 0.02);  // Start
    }
    engine::CurvedWorldBend Shape() const { return bend->bend(); }
    void SetForestShape() { curved->SetForestCurved(); }

    engine::CurvedWorldController* bend = nullptr;
    CurvedController* curved = nullptr;
};

TEST_F(CurvedWorld, EachBranchSetsItsShape) {
    MakeCurved();
    terrain->ResetTerrain();
    terrain->EnterPit();
    EXPECT_EQ(Shape(), (engine::CurvedWorldBend{-0.3f, -0.7f, 0.0f, 0.0f}));
    terrain->ExitPitLoadNext();
    terrain->ExitPit();  // normal game: the main road
    EXPECT_EQ(Shape(), (engine::CurvedWorldBend{-1.0f, 0.0f, 0.0f, 0.0f}));
    Modules::gameType = GameType::Rank;
    terrain->EnterForest();
    terrain->EnterPit();
    terrain->ExitPitLoadNext();
    terrain->ExitPit();  // ranked: back to the forest's shape
    EXPECT_EQ(Shape(), (engine::CurvedWorldBend{0.8f, 0.0f, 20.0f, 0.0f}));
}

TEST_F(CurvedWorld, TheMainRoadDriftsOnItsOwnSeededStream) {
    MakeCurved();
    curved->ResetCurved();
    curved->driftRandom.Seed(42);
    engine::Random reference(42);
    Modules::statusGame = StatusGame::play;
    Modules::speedGame = 1.0f;
    Driver().StepFrames(1, 0.02);  // the first step only draws four rates
    EXPECT_EQ(Shape(), (engine::CurvedWorldBend{-1.0f, 0.0f, 0.0f, 0.0f}));
    // In order bend X, bend Y, bias X, bias Y, each rate × speedGame 1.
    const float rateXBend = reference.Range(curved->speedXBend.x, curved->speedXBend.y);
    const float rateYBend = reference.Range(curved->speedYBend.x, curved->speedYBend.y);
    const float rateXBias = reference.Range(curved->speedXBias.x, curved->speedXBias.y);
    const float rateYBias = reference.Range(curved->speedYBias.x, curved->speedYBias.y);
    Driver().StepFrames(1, 0.02);
    EXPECT_NEAR(Shape().bendX, -1.0f + rateXBend, kTolerance);
    EXPECT_NEAR(Shape().bendY, rateYBend, kTolerance);
    EXPECT_NEAR(Shape().biasX, rateXBias, kTolerance);
    EXPECT_NEAR(Shape().biasY, rateYBias, kTolerance);
    // The track's own draws do not move the drift stream: the world's source is another one.
    EXPECT_EQ(curved->driftRandom.NextU64(), reference.NextU64());

    // A drift stops at its limit: bend X limits −2 … 0 from −1 at 0.008 per step is at −0.008
    // after 124 steps; the step that would pass 0 sets exactly 0 (by step 126, allowing for the
    // rounding of the sum), and a step after a stop only draws a new rate.
    curved->ResetCurved();
    curved->minXBend = -2.0f;
    curved->maxXBend = 0.0f;
    curved->mesRunXBend = true;
    curved->valueXBend = 0.008f;
    Driver().StepFrames(124, 0.02);
    EXPECT_NEAR(bend->bendX(), -0.008f, 1e-4f);
    EXPECT_TRUE(curved->mesRunXBend);
    Driver().StepFrames(2, 0.02);
    EXPECT_EQ(bend->bendX(), 0.0f);
}

TEST_F(CurvedWorld, NoDriftOutsideNormalPlayOnTheMainRoad) {
    MakeCurved();
    curved->ResetCurved();
    const struct {
        StatusGame state;
        GameType type;
        GameBranch branch;
    } cases[] = {{StatusGame::menu, GameType::Normal, GameBranch::Main},
                 {StatusGame::pause, GameType::Normal, GameBranch::Main},
                 {StatusGame::play, GameType::Rank, GameBranch::Forest},
                 {StatusGame::play, GameType::Normal, GameBranch::Pit}};
    for (const auto& c : cases) {
        Modules::statusGame = c.state;
        Modules::gameType = c.type;
        Modules::gameBranch = c.branch;
        Driver().StepFrames(20, 0.02);
        EXPECT_EQ(Shape(), (engine::CurvedWorldBend{-1.0f, 0.0f, 0.0f, 0.0f})) << static_cast<int>(c.state);
    }
}

TEST_F(CurvedWorld, TheSettingOffSwitchesTheEffectOffAndNoControllerIsHarmless) {
    Modules::curvedWorld = 0;
    MakeCurved();
    EXPECT_FALSE(curved->gameObject().activeSelf());
    EXPECT_EQ(engine::CurvedWorldController::Globals(World()), engine::CurvedWorldBend{});
    World().Destroy(curved->gameObject());
    Driver().StepFrame();

    Modules::curvedWorld = 1;
    MakeCurved(false);
    curved->SetForestCurved();
    curved->SetPitCurved();
    curved->ResetCurved();
    terrain->ResetTerrain();
    terrain->EnterPit();  // calls SetPitCurved on a controller without a bend
    EXPECT_EQ(engine::CurvedWorldController::Globals(World()), engine::CurvedWorldBend{});
}

TEST_F(CurvedWorld, ACurtainFadesWithinThirtyUnitsAndSetsTheBranchBackground) {
    MakeCurved();
    SetForestShape();
    auto& city = World().CreateObject("FakeCity");
    city.SetActive(false);
    Modules::panelFakeCity = city;
    auto& hero = World().CreateObject("Hero");
    Modules::mainCharacter = hero;
    auto& curtainObject = World().CreateObject("Curtain");
    auto& renderer = curtainObject.AddComponent<engine::MeshRenderer>();
    renderer.mesh = engine::Mesh::Quad();
    auto& curtain = curtainObject.AddComponent<ChangeObjAlpha>();
    curtain.ps = renderer;
    const struct {
        float z;
        float alpha;
        bool cityShown;
    } cases[] = {{45, 1.0f, false}, {15, 0.5f, true}};  // 15 / 30 = 0.5
    for (const auto& c : cases) {
        curtainObject.transform().SetPosition({0, 0, c.z});
        Driver().StepFrame();
        EXPECT_NEAR(renderer.material().color.a, c.alpha, kTolerance) << c.z;
        EXPECT_EQ(city.activeSelf(), c.cityShown) << c.z;
    }
    EXPECT_EQ(Shape(), (engine::CurvedWorldBend{-1.0f, 0.0f, 0.0f, 0.0f}));  // a normal game: the main road
    curtainObject.transform().SetPosition({0, 0, -1});
    Driver().StepFrame();
    EXPECT_EQ(renderer.material().color, curtain.c);
}

}  // namespace
