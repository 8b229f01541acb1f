// The ranked result page's set-up.
#include "screens/ForestOverManager.h"

#include "state/Modules.h"
#include "state/SaveLoadData.h"

#include "tests/support/game/GameSandbox.h"

#include <gtest/gtest.h>

using namespace qv;

namespace {

class ForestOverManagerTest : public qv::test::GameTest {};

TEST_F(ForestOverManagerTest, ShowsTheSeasonDistanceAndMarksTheSeasonAsPlayed) {
    Modules::SeasonVersion = 4;
    Modules::AddMilestone(500);  // the first ranked total of season 4
    Modules::usePitCar = true;
    auto& page = sandbox.World().CreateObject("ForestOver").AddComponent<ForestOverManager>();
    page.CallStart();
    EXPECT_EQ(page.milestoneShow, 500);
    EXPECT_FALSE(Modules::usePitCar);
    EXPECT_EQ(SaveLoadData::LoadData("GetRankRewardVersion", true), "4");
    // Next season the rank reward of season 4 is due.
    Modules::SeasonVersion = 5;
    EXPECT_TRUE(Modules::CheckBeGetRankReward());
}

}  // namespace
