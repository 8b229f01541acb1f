// Tuning tables: the authored values reach the component's fields; a bad one keeps the class
// default with one warning, however many components take the table.
#include "content/TuningTable.h"

#include "content/OthersPoolBuilder.h"
#include "content/RunTuning.h"
#include "content/SegmentLibrary.h"
#include "run/HighItemsController.h"

#include "tests/support/TempFolder.h"
#include "tests/support/game/GameSandbox.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qv {
namespace {

struct Mover {
    float speed = 1.0f;
    int steps = 3;
    bool loud = true;
    glm::vec3 home{0.0f};
};

using Tuned = TuningTable<Mover>;
const Tuned kMoverTuning = {
        Tuned::Field("speed", &Mover::speed, {0.01, 100.0}),
        Tuned::Field("steps", &Mover::steps, {0.0, 10.0}),
        Tuned::Field("loud", &Mover::loud),
        Tuned::Field("home", &Mover::home),
};

TEST(TuningTable, GoodValuesReachTheFieldsAndBadOnesKeepTheDefaultWithOneWarningEach) {
    const engine::log::Capture log;
    const AssetJson block = AssetJson::FromText(R"({"Mover": {"speed": 12.5, "steps": 40, "loud": "no"}})", "tuning/m.json")
                                    .Object("Mover");
    Mover first;
    Mover second;
    kMoverTuning.ApplyTo(block, first);
    kMoverTuning.ApplyTo(block, second);
    for (const Mover& mover : {first, second}) {
        EXPECT_FLOAT_EQ(mover.speed, 12.5f);
        EXPECT_EQ(mover.steps, 3);  // 40 is out of range
        EXPECT_TRUE(mover.loud);    // "no" is not a bool
        EXPECT_EQ(mover.home, glm::vec3(0.0f));  // missing
    }
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 3u);  // one per bad value, not one per mover
    EXPECT_TRUE(log.Contains("tuning/m.json: Mover.steps is 40, outside 0 to 10; 3 is used"));
    EXPECT_TRUE(log.Contains(R"(tuning/m.json: Mover.loud is "no", not true or false; true is used)"));
    EXPECT_TRUE(log.Contains("tuning/m.json: Mover.home is missing; [0, 0, 0] is used"));
}

// A wrongly typed pool value used to throw out of the pool builder while the loading scene was
// being built.
class PickupPoolTuning : public test::GameTest {};

TEST_F(PickupPoolTuning, WrongTypesKeepTheDefaultsInsteadOfStoppingTheBuild) {
    const test::TempFolder assets;
    std::filesystem::create_directories(assets / "tuning");
    test::WriteFile(assets / "tuning" / "run.json", R"({"HighItemsController": {
        "heighItems": "high", "farMaxItems": 60, "rangeChange": [15, "x"], "percentItems": 5, "distance": 5,
        "poolCoins": 2, "poolItems": ["magnet"], "poolParCoins": 1, "poolParEatCoins": "many", "poolParEatItems": 1}})");
    const engine::log::Capture log;
    const SegmentLibrary library = SegmentLibrary::FromTexts("{}", R"({"templateFiles": [], "scenes": []})", {});
    const HighItemsController& pool = OthersPoolBuilder::Build(sandbox.World(), library, RunTuning::Load(assets.Path()));
    EXPECT_FLOAT_EQ(pool.heighItems, 27.0f);  // the class default
    EXPECT_FLOAT_EQ(pool.farMaxItems, 60.0f);
    EXPECT_EQ(pool.rangeChange, glm::vec2(15.0f, 30.0f));
    EXPECT_EQ(pool.listCoins.size(), 2u);
    EXPECT_EQ(pool.listItems.size(), 1u);
    EXPECT_EQ(pool.listParEatCoins.size(), 8u);  // the built-in pool size
    EXPECT_TRUE(log.Contains("HighItemsController.heighItems"));
    EXPECT_TRUE(log.Contains("HighItemsController.rangeChange"));
    EXPECT_TRUE(log.Contains("HighItemsController.poolParEatCoins"));
}

}  // namespace
}  // namespace qv
