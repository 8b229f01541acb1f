/*
 * Fills a segment pool in a sandbox world, puts a TerrainController on a "MainCamera" object and
 * publishes both through Modules, so a derived test starts with everything wired. pool and terrain
 * are null until SetUp has run. RowCodes and ExpectRowSound read the live row, so their results
 * change as frames are stepped.
 */
#pragma once
// A world with the authored segment pool built and the track stream on a camera, tuned from
// assets/tuning/run.json, driven as the hero's callers would drive it.

#include "content/RunTuning.h"
#include "content/SegmentLibrary.h"
#include "content/TrackPoolBuilder.h"
#include "run/CreatePoolTerrains.h"
#include "run/TerrainController.h"
#include "run/TerrainInformation.h"
#include "state/Modules.h"

#include "tests/support/game/GameSandbox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace qv::test {

class TrackTest : public GameTest {
protected:
    static constexpr float kTolerance = 1e-3f;

    void SetUp() override {
        const std::filesystem::path assets = std::filesystem::path(QV_SOURCE_DIR) / "assets";
        library = SegmentLibrary::Load(assets);
        pool = &TrackPoolBuilder::Build(World(), library);
        pool->CallStart();
        // The pool is filled before the controller exists, so the first row has instances to draw
        // from.
        sandbox.Driver().StepFrames(pool->totalObject, 0.02);  // one instance per physics step
        Modules::poolTerrains = pool;
        terrain = &World().CreateObject("MainCamera").AddComponent<TerrainController>();
        // Tuning and registration come before the StepFrame that runs Start, so Start already sees
        // both.
        RunTuning::Load(assets).ApplyTo(*terrain);
        Modules::terrainController = terrain;
        Modules::gameGuide = "NO";
        sandbox.Driver().StepFrame();  // Start
    }

    engine::World& World() { return sandbox.World(); }
    FrameDriver& Driver() { return sandbox.Driver(); }

    std::vector<std::string> RowCodes() const {
        std::vector<std::string> codes;
        for (const auto& s : terrain->listShowTerrain) codes.push_back(TerrainController::Info(*s)->codeTerrain);
        return codes;
    }

    // Every entry a distinct shown instance, each touching the previous one in the running direction.
    void ExpectRowSound(const std::string& where) const {
        std::set<const engine::GameObject*> seen;
        const auto& row = terrain->listShowTerrain;
        for (std::size_t i = 0; i < row.size(); ++i) {
            // A fatal failure leaves only this function; a caller that loops has to check
            // HasFailure itself.
            ASSERT_TRUE(row[i]) << where;
            EXPECT_TRUE(row[i]->activeSelf()) << where << " entry " << i;
            EXPECT_TRUE(seen.insert(row[i].Get()).second) << where << ": entry " << i << " is in the row twice";
            if (i == 0) continue;
            // The factor runFront makes the gap positive in both directions: centres at 0 and -20
            // with runFront -1 give 20.
            const float gap = (row[i]->transform().position().z - row[i - 1]->transform().position().z) *
                              static_cast<float>(terrain->runFront);
            // Positions are segment centres, so lengths 20 and 30 touch at a distance of 25.
            const float touching = (TerrainController::Info(*row[i])->lengthTerrain +
                                    TerrainController::Info(*row[i - 1])->lengthTerrain) / 2.0f;
            EXPECT_NEAR(gap, touching, kTolerance) << where << " entries " << i - 1 << " and " << i;
        }
    }

    SegmentLibrary library;
    CreatePoolTerrains* pool = nullptr;
    TerrainController* terrain = nullptr;
};

}  // namespace qv::test
