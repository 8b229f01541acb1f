// Pick-ups in the whole main scene: the authored track's coins reach the hero's trigger and the
// HUD shows the count.
#include "tests/run/RunFixture.h"

#include "meta/MissionManager.h"
#include "state/Util.h"

#include "engine/ui/Text.h"

#include <string>
#include <vector>

using namespace qv;

namespace {

class PickupsInRunTest : public test::RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        missions = MissionManager::Instance();
        if (!missions) missions = &World().CreateObject("MissionManager").AddComponent<MissionManager>();
    }
    std::vector<float> ReportsOf(int kind) const {
        std::vector<float> counts;
        for (const auto& r : missions->reports) {
            if (r.id == kind) counts.push_back(r.getCount);
        }
        return counts;
    }
    MissionManager* missions = nullptr;
};

TEST_F(PickupsInRunTest, CoinsOfTheTrackAreCountedByTheHeroAndShownOnTheHud) {
    StartRun();
    // Over the first seconds the hero runs the centre lane through the start's coin lines.
    StepSeconds(3.0);
    ASSERT_GT(Modules::coinPlayer, 0);
    ASSERT_TRUE(Modules::textCoinPlay);
    EXPECT_EQ(Modules::textCoinPlay->text, Util::ValueFormatComma(std::to_string(Modules::coinPlayer)));
    // CollectCoin has the running total: 1, 2, 3, ... (no magnet worn, every coin by the trigger).
    const std::vector<float> totals = ReportsOf(102);
    ASSERT_EQ(totals.size(), static_cast<std::size_t>(Modules::coinPlayer));
    for (std::size_t i = 0; i < totals.size(); ++i) EXPECT_EQ(totals[i], static_cast<float>(i + 1));
}

}  // namespace
