// Air coin lines during a flight, from the authored pickup pool.
#include "content/OthersPoolBuilder.h"
#include "run/HighItemsController.h"
#include "run/ItemInformation.h"

#include "tests/run/TrackFixture.h"

using namespace qv;

namespace {

class AirLines : public qv::test::TrackTest {
protected:
    void SetUp() override {
        TrackTest::SetUp();
        const auto assets = std::filesystem::path(QV_SOURCE_DIR) / "assets";
        air = &OthersPoolBuilder::Build(World(), library, RunTuning::Load(assets));
        Modules::poolOthers = air->gameObject();
        terrain->ResetTerrain();
        Modules::statusGame = StatusGame::play;
    }
    int ShownCoins() const {
        int shown = 0;
        for (const auto& c : air->listCoins) shown += c->activeSelf() ? 1 : 0;
        return shown;
    }
    HighItemsController* air = nullptr;
};

TEST_F(AirLines, AFlightLaysCoinsFiveUnitsApartAndItsEndClearsThem) {
    Driver().StepFrames(5, 0.02);
    EXPECT_EQ(ShownCoins(), 0);  // not flying
    Modules::useRocket = true;
    Driver().StepFrames(1, 0.02);
    // The first step of a flight: one coin at once, in lane indexLane, at (x, 27, 50), on the
    // farthest shown segment.
    ASSERT_EQ(ShownCoins(), 1);
    const auto& first = *air->listCoins[0];
    EXPECT_NEAR(first.transform().position().y, 27.0f, 1e-3f);
    EXPECT_EQ(first.transform().parent(), &terrain->listShowTerrain.back()->transform());
    // At 0.78 × 36 = 28.08 units/s a coin moves 5 units in 0.178 s: 9 steps of 0.02 s, and the
    // next coin comes then.
    Driver().StepFrames(8, 0.02);
    EXPECT_EQ(ShownCoins(), 1);
    Driver().StepFrames(2, 0.02);
    EXPECT_EQ(ShownCoins(), 2);
    Driver().StepFrames(200, 0.02);
    EXPECT_GT(ShownCoins(), 10);
    Modules::useRocket = false;
    Driver().StepFrames(1, 0.02);
    EXPECT_EQ(ShownCoins(), 0);
    EXPECT_TRUE(air->lockAllItem);
}

}  // namespace
