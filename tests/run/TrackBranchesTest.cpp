// The forest, the pit and the bonus road laid into the row.
#include "tests/run/TrackFixture.h"

#include "run/CurvedController.h"

#include "engine/core/Log.h"

#include <algorithm>

using namespace qv;

namespace {

class TrackBranches : public qv::test::TrackTest {
protected:
    // Runs frames of 0.1 s until `units` have scrolled (the score at 1 point per unit and
    // multiplier 1 is the distance), checking the row after each.
    void RunUnits(float units, const std::string& where) {
        Modules::scorePlayer = 0.0f;
        Modules::xPointPlayer = 1;
        int frames = 0;
        while (Modules::scorePlayer < units && frames < 20000) {
            Driver().StepFrames(1, 0.1);
            ++frames;
            ASSERT_EQ(static_cast<int>(terrain->listShowTerrain.size()), terrain->maxShowTerrainFront) << where;
            ExpectRowSound(where + " frame " + std::to_string(frames));
            if (HasFailure()) return;
        }
        EXPECT_GE(Modules::scorePlayer, units) << where;
    }
};

TEST_F(TrackBranches, TheForestAndThePitStayEndToEndWithDistinctSegments) {
    terrain->ResetTerrain();
    Modules::gameType = GameType::Rank;
    Modules::speedGame = 1.2f;
    terrain->EnterForest();
    // The hall "HStart" at z 152.42, then forest segments; the speed is 0.78 whatever it was.
    EXPECT_EQ(RowCodes()[0], "HStart");
    EXPECT_NEAR(terrain->listShowTerrain[0]->transform().position().z, 152.42f, kTolerance);
    EXPECT_NEAR(Modules::speedGame, 0.78f, kTolerance);
    EXPECT_EQ(Modules::gameBranch, GameBranch::Forest);
    Modules::statusGame = StatusGame::play;
    RunUnits(10000.0f, "forest");

    terrain->EnterPit();
    EXPECT_EQ(RowCodes()[0], "PStart");
    EXPECT_NEAR(terrain->listShowTerrain[0]->transform().position().z, 80.0f, kTolerance);
    RunUnits(10000.0f, "pit");
}

TEST_F(TrackBranches, APitCycleIsTenDrawnCodesThenPEnd) {
    terrain->ResetTerrain();
    terrain->EnterPit();
    // The queue was filled when the first pit segment was drawn: 10 codes then "PEnd", of which
    // the row has taken maxShowTerrainFront − 1 = 5.
    const std::vector<std::string> row = RowCodes();
    std::vector<std::string> cycle(row.begin() + 1, row.end());
    cycle.insert(cycle.end(), terrain->pitRandomList.begin(), terrain->pitRandomList.end());
    ASSERT_EQ(cycle.size(), 11u);
    EXPECT_EQ(cycle.back(), "PEnd");
    std::set<std::string> distinct(cycle.begin(), cycle.end() - 1);
    EXPECT_EQ(distinct.size(), 10u);
    EXPECT_EQ(distinct.count("PEnd"), 0u);
}

TEST_F(TrackBranches, ADrawNeverLaysASegmentThatStandsInTheRow) {
    terrain->ResetTerrain();
    Modules::gameType = GameType::Rank;
    terrain->EnterForest();
    const std::vector<std::string> row = RowCodes();
    const std::string shown = row[2];
    std::string hidden;
    for (const auto& code : library.scenes[4].codes) {
        if (std::find(row.begin(), row.end(), code) == row.end()) hidden = code;
    }
    ASSERT_FALSE(hidden.empty());
    // The queue's head is shown: the next code with a hidden instance is taken, the head stays.
    terrain->forestRandomList = {shown, hidden};
    engine::GameObject* drawn = terrain->RandomForestMap();
    ASSERT_NE(drawn, nullptr);
    EXPECT_FALSE(drawn->activeSelf());
    EXPECT_EQ(TerrainController::Info(*drawn)->codeTerrain, hidden);
    EXPECT_EQ(terrain->forestRandomList, std::vector<std::string>{shown});
    // No code of the queue has a hidden instance: refilled without any code of the row.
    drawn = terrain->RandomForestMap();
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(std::count(row.begin(), row.end(), TerrainController::Info(*drawn)->codeTerrain), 0);
    for (const auto& code : terrain->forestRandomList) EXPECT_EQ(std::count(row.begin(), row.end(), code), 0) << code;
}

TEST_F(TrackBranches, APitEnteredFromTheMainRoadGoesBackWhereItLeft) {
    Modules::indexTypeTerrain = 2;
    Modules::indexRunTerrain = 3;
    terrain->ResetTerrain();  // hall for 3, then 4..8: 9 is due
    Modules::speedGame = 1.1f;
    terrain->EnterPit();
    EXPECT_FALSE(terrain->IsInvoking(&TerrainController::UpdateSpeedMap));
    // While in the pit the resume point is the main-road point saved on entry.
    EXPECT_EQ(terrain->GetPointRunTerrain(), glm::vec4(2, 9, 0, 0));
    terrain->ExitPitLoadNext();
    ASSERT_TRUE(terrain->AddNewTerrain(true));
    EXPECT_EQ(RowCodes().back(), library.scenes[2].codes[9]);
    terrain->ExitPit();
    EXPECT_EQ(Modules::gameBranch, GameBranch::Main);
    EXPECT_NEAR(Modules::speedGame, 1.1f, kTolerance);
    EXPECT_TRUE(terrain->IsInvoking(&TerrainController::UpdateSpeedMap));
}

TEST_F(TrackBranches, TheBonusRoadRunsBackwardFromItsLastCodeThenForwardToItsEnd) {
    terrain->ResetTerrain();
    Modules::statusGame = StatusGame::play;
    Modules::useBonus = true;
    Modules::speedGame = 1.2f;
    terrain->SetBonusScene();
    const auto& codes = library.scenes[6].codes;  // R01 .. R10
    const int back = terrain->originMaxShowBack + 1;
    ASSERT_EQ(static_cast<int>(terrain->listShowTerrain.size()), back);
    for (int i = 0; i < back; ++i) EXPECT_EQ(RowCodes()[static_cast<std::size_t>(i)], codes[codes.size() - 1 - static_cast<std::size_t>(i)]);
    EXPECT_LT(terrain->listShowTerrain[1]->transform().position().z, 0.0f);  // laid toward -z
    EXPECT_FLOAT_EQ(Modules::speedGame, 0.0f);

    // The build-up starts after timeShowChest (1.5 s): 0.75 every 0.25 s.
    Driver().StepFrames(74, 0.02);
    EXPECT_FLOAT_EQ(Modules::speedGame, 0.0f);
    std::vector<std::string> laid = RowCodes();
    float scoreWhileBackward = 0.0f;
    for (int frame = 0; frame < 3000 && !terrain->listShowTerrain.empty(); ++frame) {
        const engine::GameObject* last = terrain->listShowTerrain.back().Get();
        Driver().StepFrames(1, 0.05);
        if (terrain->runFront < 0) scoreWhileBackward = Modules::scorePlayer;
        if (!terrain->listShowTerrain.empty() && terrain->listShowTerrain.back().Get() != last) {
            laid.push_back(RowCodes().back());
        }
    }
    EXPECT_FLOAT_EQ(scoreWhileBackward, 0.0f);  // nothing is scored backward
    EXPECT_GT(Modules::scorePlayer, 0.0f);
    EXPECT_TRUE(Modules::startBonusRoad);
    EXPECT_NEAR(Modules::speedGame, 1.2f, kTolerance);  // given back at the turn
    // Backward R10 .. R01, then forward from the position equal to the row's size at the turn (the
    // recycled segment has left it: 7 − 1 = 6, R07) to R10, then nothing.
    std::vector<std::string> expected;
    for (int p = 9; p >= 0; --p) expected.push_back(codes[static_cast<std::size_t>(p)]);
    for (int p = back - 1; p <= 9; ++p) expected.push_back(codes[static_cast<std::size_t>(p)]);
    EXPECT_EQ(laid, expected);
}

TEST_F(TrackBranches, ABonusRoadStartedInTheForestReturnsToTheForest) {
    Modules::indexTypeTerrain = 1;
    Modules::indexRunTerrain = 4;
    terrain->ResetTerrain();
    Modules::gameType = GameType::Rank;
    terrain->EnterForest();
    Modules::useBonus = true;
    terrain->SetBonusScene();
    EXPECT_EQ(terrain->currentLoadBranch, GameBranch::Main);  // the bonus scene is not drawn from the forest queue
    Modules::useBonus = false;
    terrain->SetNewScene(-1);
    EXPECT_EQ(terrain->indexScenesNow, 4);
    EXPECT_EQ(terrain->currentLoadBranch, GameBranch::Forest);
    EXPECT_EQ(static_cast<int>(terrain->listShowTerrain.size()), terrain->maxShowTerrainFront);
    ExpectRowSound("back in the forest");
    // The ranked resume point is still the main road where the forest was entered: scene 1,
    // position 4 + 1 + 5 = 10.
    EXPECT_EQ(terrain->GetPointRunTerrain(), glm::vec4(1, 10, 0, 0));
}

TEST_F(TrackBranches, ANewSceneFromTheForestIsLaidByTheMainRoadAdder) {
    terrain->ResetTerrain();
    Modules::gameType = GameType::Rank;
    terrain->EnterForest();
    terrain->SetNewScene(3);
    EXPECT_EQ(terrain->indexScenesNow, 3);
    EXPECT_EQ(terrain->currentLoadBranch, GameBranch::Main);
    EXPECT_EQ(Modules::gameBranch, GameBranch::Main);
    Modules::statusGame = StatusGame::play;
    Driver().StepFrames(200, 0.1);
    for (const auto& code : RowCodes()) {
        EXPECT_NE(std::find(library.scenes[3].codes.begin(), library.scenes[3].codes.end(), code),
                  library.scenes[3].codes.end()) << code;
    }
    ExpectRowSound("scene 3 after the forest");
}

}  // namespace
