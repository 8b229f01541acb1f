// The segment pool: halls at creation, one instance per physics step, progress, separate instances.
#include "run/CreatePoolTerrains.h"
#include "run/TerrainInformation.h"

#include "content/SegmentLibrary.h"
#include "content/TrackPoolBuilder.h"

#include "engine/core/Log.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

using namespace qv;

namespace {

// Drives the segment pool one physics step at a time and compares its halls, progress and finished
// lists with the codes it was given. The fixture tests go through MakePool, which links hand-made
// templates to scene code lists, then CallStart begins the build and StepFrames advances it. The
// last test runs the same sequence on the track loaded from the assets folder. Frames of 0.02 s
// hold one physics step each, so step counts translate directly into instance counts.
constexpr float kTolerance = 1e-6f;

// Templates made by hand: a root with its TerrainInformation and nothing else.
class SmallPool : public ::testing::Test {
protected:
    // Parented under the inactive holder, so a template is never active in the hierarchy even
    // though its own flag is left alone.
    engine::GameObject& Template(const std::string& code) {
        auto& go = driver.world().CreateObject("T" + code, &holder->transform());
        go.AddComponent<TerrainInformation>().codeTerrain = code;
        return go;
    }

    CreatePoolTerrains& MakePool(const std::vector<std::string>& templateCodes,
                                 const std::vector<std::vector<std::string>>& scenes) {
        // The batch stays open until the function returns, so both lists are filled before the
        // pool's creation work reads them. Without it the halls, checked straight after MakePool,
        // would have no templates to come from.
        engine::World::CreationBatch batch(driver.world());
        auto& pool = driver.world().CreateObject("PoolTerrains").AddComponent<CreatePoolTerrains>();
        for (const auto& code : templateCodes) pool.listTypeTerrain.emplace_back(Template(code));
        for (const auto& codes : scenes) pool.listSceneTerrain.emplace_back(codes);
        return pool;
    }

    qv::test::FrameDriver driver;
    // Must stay declared after driver: members are initialised in declaration order, and this
    // initialiser already creates an object in the driver's world.
    engine::GameObject* holder = [this] {
        auto& h = driver.world().CreateObject("Templates");
        h.SetActive(false);
        return &h;
    }();
};

TEST_F(SmallPool, HallsAreBuiltAtCreationInTemplateOrder) {
    auto& pool = MakePool({"B01", "A00", "HStart", "C00", "PStart"}, {{"B01"}});
    // Five templates give four halls, since B01 gets none; the rest keep their template order.
    ASSERT_EQ(pool.defaultHall.size(), 4u);
    const std::vector<std::string> names = {"HallA00", "HallHStart", "HallC00", "HallPStart"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(pool.defaultHall[i]->name(), names[i]);
        EXPECT_FALSE(pool.defaultHall[i]->activeSelf());
        EXPECT_EQ(pool.defaultHall[i]->transform().parent(), &pool.transform());
    }
}

TEST_F(SmallPool, BuildsOneInstancePerPhysicsStepOnlyAfterCallStart) {
    auto& pool = MakePool({"A00", "A01", "A02"}, {{"A01", "A01", "A01"}, {"A02", "A01"}});
    driver.StepFrames(30);  // 0.5 s, 25 physics steps: nothing before CallStart
    EXPECT_TRUE(pool.listUseTerrain.empty());
    EXPECT_FLOAT_EQ(pool.GetPercent(), 0.0f);

    pool.CallStart();
    EXPECT_EQ(pool.totalObject, 5);
    // CallStart fixes the total, 3 + 2 = 5, but builds nothing itself.
    EXPECT_FLOAT_EQ(pool.GetPercent(), 0.0f);
    // One frame of 0.02 s is exactly one physics step.
    for (int step = 1; step <= 5; ++step) {
        driver.StepFrames(1, 0.02);
        EXPECT_NEAR(pool.GetPercent(), static_cast<float>(step) / 5.0f, kTolerance) << step;
        // Scene 0's list appears with its third instance, scene 1's with the fifth.
        EXPECT_EQ(pool.listUseTerrain.size(), step < 3 ? 0u : (step < 5 ? 1u : 2u)) << step;
    }
    EXPECT_FLOAT_EQ(pool.GetPercent(), 1.0f);
    // Steps past the end must not build more: runTime stays at 5 after eight steps.
    driver.StepFrames(3, 0.02);
    EXPECT_EQ(pool.runTime, 5);

    // A code standing three times gets three instances: showing one moves none of the others.
    const auto& scene0 = pool.listUseTerrain[0].listTerrain;
    ASSERT_EQ(scene0.size(), 3u);
    std::set<engine::GameObject*> distinct;
    for (const auto& instance : scene0) {
        distinct.insert(instance.Get());
        EXPECT_FALSE(instance->activeSelf());
        EXPECT_EQ(instance->GetComponent<TerrainInformation>()->codeTerrain, "A01");
    }
    EXPECT_EQ(distinct.size(), 3u);
    scene0[0]->SetActive(true);
    scene0[0]->transform().SetPosition({0, 0, 40});
    EXPECT_FALSE(scene0[1]->activeSelf());
    EXPECT_EQ(scene0[1]->transform().position(), glm::vec3(0.0f));
}

TEST_F(SmallPool, AMissingTemplateOrAnEmptySceneIsLoggedAndEveryPositionStillGetsAnInstance) {
    // Opened before MakePool so that messages logged during creation are caught as well as those
    // from the build.
    engine::log::Capture capture;
    auto& pool = MakePool({"A01"}, {{}, {"A01", "Z09"}});
    pool.CallStart();
    // Two positions need two steps; the empty scene takes none of its own.
    driver.StepFrames(2, 0.02);
    EXPECT_TRUE(capture.Contains("has no codes"));
    EXPECT_TRUE(capture.Contains("\"Z09\""));
    ASSERT_EQ(pool.listUseTerrain.size(), 2u);
    EXPECT_TRUE(pool.listUseTerrain[0].listTerrain.empty());
    ASSERT_EQ(pool.listUseTerrain[1].listTerrain.size(), 2u);
    // The unknown code still yields a non-null instance, so list indices keep matching the scene's
    // code positions.
    EXPECT_TRUE(pool.listUseTerrain[1].listTerrain[1]);
    EXPECT_FLOAT_EQ(pool.GetPercent(), 1.0f);
}

TEST(AuthoredPool, BuildsEveryInstanceOfTheTrackBeforeARun) {
    qv::test::FrameDriver driver;
    const auto library = SegmentLibrary::Load(std::filesystem::path(QV_SOURCE_DIR) / "assets");
    auto& pool = TrackPoolBuilder::Build(driver.world(), library);
    ASSERT_EQ(pool.defaultHall.size(), 4u);
    EXPECT_EQ(pool.defaultHall[1]->name(), "HallA00");
    pool.CallStart();
    int expected = 0;
    // Summed from the library, independently of the pool's own count.
    for (const auto& scene : library.scenes) expected += static_cast<int>(scene.codes.size());
    EXPECT_EQ(pool.totalObject, expected);
    // One instance per 0.02 s step: totalObject steps complete the build.
    driver.StepFrames(pool.totalObject, 0.02);
    EXPECT_TRUE(pool.IsComplete());
    // Asserted, not expected, because the loops below index both lists by the library's sizes.
    ASSERT_EQ(pool.listUseTerrain.size(), library.scenes.size());
    for (std::size_t s = 0; s < library.scenes.size(); ++s) {
        ASSERT_EQ(pool.listUseTerrain[s].listTerrain.size(), library.scenes[s].codes.size());
        for (std::size_t j = 0; j < library.scenes[s].codes.size(); ++j) {
            const auto* info = pool.listUseTerrain[s].listTerrain[j]->GetComponent<TerrainInformation>();
            EXPECT_EQ(info->codeTerrain, library.scenes[s].codes[j]);
            // Fails only when both lists are empty; an instance with just one of them filled
            // passes.
            EXPECT_FALSE(info->listDisplays.empty() && info->listInsteads.empty()) << info->codeTerrain;
        }
    }
}

}  // namespace
