// The track stream on the main road: laying, scrolling, recycling, score, speed ramp, resume point.
#include "tests/run/TrackFixture.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"

using namespace qv;

namespace {

class TrackStream : public qv::test::TrackTest {};

TEST_F(TrackStream, TheMainRoadStaysEndToEndOverTenThousandUnits) {
    terrain->ResetTerrain();
    ASSERT_EQ(static_cast<int>(terrain->listShowTerrain.size()), terrain->maxShowTerrainFront);
    EXPECT_EQ(terrain->listShowTerrain[0]->name(), "HallA00");  // scene 0 lays hall entry 1
    Modules::statusGame = StatusGame::play;
    int frames = 0;
    // Frames of 0.1 s: at most 28 × 1.5 × 0.1 = 5.4 units a frame, far less than a segment, so
    // one recycle per frame keeps up.
    while (Modules::scorePlayer < 10000.0f && frames < 20000) {
        Driver().StepFrames(1, 0.1);
        ++frames;
        ASSERT_EQ(static_cast<int>(terrain->listShowTerrain.size()), terrain->maxShowTerrainFront) << frames;
        ExpectRowSound("frame " + std::to_string(frames));
        if (HasFailure()) return;
    }
    EXPECT_GE(Modules::scorePlayer, 10000.0f);
}

TEST_F(TrackStream, ScoreIsScrolledDistanceTimesPointsTimesMultiplier) {
    terrain->ResetTerrain();
    auto& label = World().CreateObject("Score").AddComponent<engine::Text>();
    Modules::textScorePlay = label;
    Modules::statusGame = StatusGame::play;
    Modules::speedGame = 1.0f;
    Modules::xPointPlayer = 3;
    const float zBefore = terrain->listShowTerrain[0]->transform().position().z;
    Driver().StepFrames(50, 0.02);  // 1 s, before the first ramp tick at 3 s
    // 36 units/s × speed 1 × 1 s = 36 units scrolled; × 1 point per unit × multiplier 3 = 108.
    EXPECT_NEAR(zBefore - terrain->listShowTerrain[0]->transform().position().z, 36.0f, kTolerance);
    EXPECT_NEAR(Modules::scorePlayer, 108.0f, kTolerance);
    EXPECT_EQ(label.text, "0,000,108");

    // Not in play, with the tutorial pending, or backward: nothing is scored.
    Modules::gameGuide = "YES";
    Driver().StepFrames(10, 0.02);
    EXPECT_NEAR(Modules::scorePlayer, 108.0f, kTolerance);
}

TEST_F(TrackStream, TheSpeedRampRisesByStepsAndStopsAtItsCap) {
    const struct {
        GameType type;
        std::vector<float> afterTick;  // speed after ticks 1, 2, 3, 4
    } cases[] = {
        // Normal, cap 1.5, from 1.0 by 0.25: 1.25, 1.5, then 1.5 is not above the cap: 1.75; the
        // fourth tick clamps it to 1.5 and ends the ramp.
        {GameType::Normal, {1.25f, 1.5f, 1.75f, 1.5f}},
        // Ranked, cap 1.5 − 0.4 = 1.1: 1.25, then clamped to 1.1, stays.
        {GameType::Rank, {1.25f, 1.1f, 1.1f, 1.1f}},
    };
    for (const auto& c : cases) {
        Modules::gameType = c.type;
        terrain->ResetTerrain();  // the ramp's first tick comes timeChangeSpeed (3 s) later
        terrain->stepSpeedMove = 0.25f;
        Modules::maxSpeedGame = 1.5f;
        Modules::speedGame = 1.0f;
        Modules::statusGame = StatusGame::play;
        Driver().StepFrames(25, 0.02);  // 0.5 s: the ticks fall at 3, 6, 9, 12 s
        for (std::size_t tick = 0; tick < c.afterTick.size(); ++tick) {
            Driver().StepFrames(150, 0.02);  // 3 s
            EXPECT_NEAR(Modules::speedGame, c.afterTick[tick], kTolerance) << static_cast<int>(c.type) << " tick " << tick;
        }
        EXPECT_FALSE(terrain->IsInvoking(&TerrainController::UpdateSpeedMap));
    }
}

TEST_F(TrackStream, TheResumePointIsSavedAndTheNextRunStartsThere) {
    Modules::indexTypeTerrain = 2;
    Modules::indexRunTerrain = 7;
    terrain->ResetTerrain();
    // Scene 2 lays hall entry 0 for position 7, then positions 8 to 12.
    EXPECT_EQ(terrain->listShowTerrain[0]->name(), "HallC00");
    const auto& codes = library.scenes[2].codes;
    for (std::size_t i = 1; i < terrain->listShowTerrain.size(); ++i) {
        EXPECT_EQ(RowCodes()[i], codes[7 + i]) << i;
    }
    // The hall supports the menu and the next segment is far enough ahead: position of the first
    // shown segment, runCodeTerrain 13 − 6 = 7, at its z (0), with the shown codes.
    const glm::vec4 point = terrain->GetPointRunTerrain();
    EXPECT_EQ(point, glm::vec4(2, 7, 0, 0));
    EXPECT_EQ(terrain->listCodeTerrain, "C00;" + codes[8] + ";" + codes[9] + ";" + codes[10] + ";" + codes[11] + ";" + codes[12]);
}

TEST_F(TrackStream, AResumePointTakenDuringARunIsWhereTheNextRunStarts) {
    terrain->ResetTerrain();
    Modules::statusGame = StatusGame::play;
    Driver().StepFrames(300, 0.1);  // 30 s of play: several recycles
    Modules::statusGame = StatusGame::over;
    const glm::vec4 point = terrain->GetPointRunTerrain();
    ASSERT_GE(point.y, 0.0f);
    // Stored as the run's end stores it, then the next run is laid from it.
    Modules::indexTypeTerrain = static_cast<int>(point.x);
    Modules::indexRunTerrain = static_cast<int>(point.y);
    Modules::listCodeTerrain = terrain->listCodeTerrain;
    terrain->ResetTerrain();
    EXPECT_EQ(terrain->indexScenesNow, static_cast<int>(point.x));
    // The hall stands for the stored position; the next segments follow it in order.
    const auto& codes = library.scenes[static_cast<std::size_t>(point.x)].codes;
    const std::size_t next = (static_cast<std::size_t>(point.y) + 1) % codes.size();
    const auto& alternatives = library.FindTemplate(codes[next])->alternatives;
    const bool isAlternative = alternatives && std::count(alternatives->begin(), alternatives->end(), RowCodes()[1]);
    EXPECT_TRUE(RowCodes()[1] == codes[next] || isAlternative) << RowCodes()[1];
    ExpectRowSound("restored");
}

TEST_F(TrackStream, TheResumePointFallsBackToASegmentTheMenuCanStandOn) {
    terrain->ResetTerrain();  // scene 0: hall for position 0, then 1 to 5; runCodeTerrain 6
    auto& row = terrain->listShowTerrain;
    // Bring the second segment's near end within destanShowMore (15) of the hero: the hall is 60
    // long and the next one 50, so the second stands at 55; moved by -20 it is at 35 < 25 + 15.
    for (const auto& s : row) s->transform().SetPosition(s->transform().position() - glm::vec3(0, 0, 20));
    TerrainController::Info(*row[1])->supportMenu = false;
    // The first supports the menu: its position (6 − 6 = 0), z 0, the codes of the whole row.
    EXPECT_EQ(terrain->GetPointRunTerrain(), glm::vec4(0, 0, 0, 0));
    EXPECT_EQ(std::count(terrain->listCodeTerrain.begin(), terrain->listCodeTerrain.end(), ';'), 5);
    // Neither the first nor any earlier position supports it: position -1, nothing is stored.
    TerrainController::Info(*row[0])->supportMenu = false;
    EXPECT_EQ(terrain->GetPointRunTerrain().y, -1.0f);
    EXPECT_EQ(terrain->listCodeTerrain, "");
    TerrainController::Info(*row[0])->supportMenu = true;
    TerrainController::Info(*row[1])->supportMenu = true;
}

TEST_F(TrackStream, TheTutorialLoopsOverTheFirstPositionsWithoutScoring) {
    Modules::gameGuide = "YES";
    terrain->ResetTerrain();  // hall for 0, then 1 .. 5; the next due is 6, which wraps to 0
    std::vector<std::string> laid;
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(terrain->AddNewTerrain(true));
        laid.push_back(RowCodes().back());
        terrain->listShowTerrain.front()->SetActive(false);  // as the recycle step would
        terrain->listShowTerrain.erase(terrain->listShowTerrain.begin());
    }
    const auto& codes = library.scenes[0].codes;
    for (std::size_t i = 0; i < laid.size(); ++i) {
        const std::string& due = codes[i % 6];  // positions 0, 1, ..., 5, 0, 1 ...
        const auto& alternatives = library.FindTemplate(due)->alternatives;
        EXPECT_TRUE(laid[i] == due || (alternatives && std::count(alternatives->begin(), alternatives->end(), laid[i])))
            << i << ": " << laid[i];
    }
    Modules::statusGame = StatusGame::play;
    Driver().StepFrames(30, 0.1);
    EXPECT_EQ(Modules::scorePlayer, 0.0f);
}

TEST_F(TrackStream, AfterATrafficLightCrashTheWorldBacksAwayAndSlides) {
    terrain->ResetTerrain();
    Modules::speedGame = 1.0f;
    terrain->GetTrerrainPos();  // the hall at z 0
    const float backDis = terrain->backDis;
    Modules::beCollisionTrafficLight = true;
    Modules::statusGame = StatusGame::over;
    // Each frame of 0.02 s: +36 × 0.02 = 0.72 while the push-back lasts, +0.25 while sliding.
    Driver().StepFrames(1, 0.02);
    EXPECT_NEAR(terrain->listShowTerrain[0]->transform().position().z, backDis + 0.72f + 0.25f, kTolerance);
    // The slide ends 3 units past its start: after 4 frames of 0.97 (3.88 > 3).
    Driver().StepFrames(3, 0.02);
    EXPECT_TRUE(Modules::runGameOverEffect);
    // The push-back goes on alone until |z| differs from |backDis| (0) by 7: from 3.88, five more
    // frames of 0.72 reach 7.48, and the next frame ends it.
    Driver().StepFrames(20, 0.02);
    EXPECT_FALSE(Modules::beCollisionTrafficLight);
    const float z = terrain->listShowTerrain[0]->transform().position().z;
    EXPECT_GE(std::fabs(std::fabs(z) - std::fabs(backDis)), 7.0f);
    EXPECT_LT(std::fabs(std::fabs(z) - std::fabs(backDis)), 7.0f + 0.72f + kTolerance);
}

TEST_F(TrackStream, ABadSavedResumePointStartsSceneZeroFromItsStart) {
    const struct {
        int scene;
        int position;
    } cases[] = {{5, 3}, {6, 0}, {0, -4}, {99, 2}};
    for (const auto& c : cases) {
        Modules::indexTypeTerrain = c.scene;
        Modules::indexRunTerrain = c.position;
        Modules::listCodeTerrain = "A05;A07";
        engine::log::Capture capture;
        terrain->ResetTerrain();
        EXPECT_TRUE(capture.Contains("not on the main road")) << c.scene;
        EXPECT_EQ(terrain->indexScenesNow, 0);
        EXPECT_EQ(terrain->listShowTerrain[0]->name(), "HallA00");
        // Hall at position 0, then positions 1 to 5 of scene 0.
        for (std::size_t i = 1; i < terrain->listShowTerrain.size(); ++i) {
            const std::string& due = library.scenes[0].codes[i];
            const auto& alternatives = library.FindTemplate(due)->alternatives;
            const bool isAlternative = alternatives && std::count(alternatives->begin(), alternatives->end(), RowCodes()[i]);
            EXPECT_TRUE(RowCodes()[i] == due || isAlternative) << RowCodes()[i] << " at " << i;
        }
        ExpectRowSound("bad resume point");
    }
}

TEST_F(TrackStream, ReplayedCodesAreConsumedOnePerForwardPlacement) {
    // Scene 0 position 1 is A02, whose one alternative is A13 (it also stands at position 12).
    Modules::indexTypeTerrain = 0;
    Modules::indexRunTerrain = 0;
    Modules::listCodeTerrain = "A13;A99;A01";
    terrain->ResetTerrain();
    EXPECT_EQ(RowCodes()[1], "A13");  // the replayed alternative at position 1
    EXPECT_EQ(RowCodes()[2], "A03");  // "A99" is no alternative of A03: its default, and consumed
    EXPECT_EQ(terrain->listCodeTerrain, "");  // "A01" went with position 3, which has no alternatives
}

}  // namespace
