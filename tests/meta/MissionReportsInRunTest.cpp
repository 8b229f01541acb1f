// The run's mission reports in the whole main scene: the scene's MissionManager takes them, and a
// finished mission is saved and announced.
#include "tests/run/RunFixture.h"

#include "meta/MissionManager.h"
#include "meta/NoticeController.h"
#include "state/SaveLoadData.h"

#include "tests/support/game/MissionSet.h"

#include "engine/json/Json.h"

#include <string>

using namespace qv;

namespace {

class MissionReportsInRunTest : public test::RunTest {};

using test::MissionSet;

TEST_F(MissionReportsInRunTest, ARollAndAJumpOfTheRunReachTheScenesMissions) {
    MissionManager* missions = MissionManager::Instance();
    ASSERT_NE(missions, nullptr) << "the main scene has no MissionManager";
    ASSERT_TRUE(missions->currentNewMission) << "the page's Start drew no missions";
    // Today's set: one roll in a run finishes the first, the second adds up jumps toward 2.
    missions->currentNewMission->NewMissionInfo = {
        MissionSet::Mission(MissionKindID::RollDown, MissionManager::kSingleReport, 1),
        MissionSet::Mission(MissionKindID::JumpTime, MissionManager::kAddedUp, 2)};
    ASSERT_TRUE(Modules::containNotice);
    NoticeController* notice = Modules::containNotice->GetComponentInChildren<NoticeController>(true);
    ASSERT_NE(notice, nullptr);

    StartRun();
    StepPhysics(20);
    Hero().MoveDown(false);
    StepPhysics(60);
    Hero().MoveUp(false);
    StepPhysics(5);

    const auto& set = missions->currentNewMission->NewMissionInfo;
    EXPECT_EQ(set[0].collect, 1.0f);
    EXPECT_EQ(set[0].prog, MissionManager::kComplete);
    EXPECT_EQ(set[1].collect, 1.0f);
    EXPECT_EQ(set[1].prog, MissionManager::kUnDone);
    ASSERT_EQ(notice->dataList.size(), 1u);
    EXPECT_TRUE(notice->dataList[0].beMission);
    // Both are in the profile as the report left them.
    EXPECT_EQ(SaveLoadData::LoadData("NewMission", true), engine::json::ToJson(*missions->currentNewMission));
}

}  // namespace
