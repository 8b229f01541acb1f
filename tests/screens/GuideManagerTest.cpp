// The menu tutorial's resume point, picked when the tutorial is created.
#include "screens/GuideManager.h"

#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "tests/support/game/GameSandbox.h"

#include <gtest/gtest.h>

#include <string>

namespace qv {
namespace {

class GuideManagerTest : public test::GameTest {};

// Each row sets a saved step and the in-run tutorial flag, creates the manager, then checks the
// step and what became of the flag in memory and in the save.
TEST_F(GuideManagerTest, TheTutorialResumesAtTheSavedStepOrWhereThePlayersProgressPutsIt) {
    // The last two columns differ on purpose. In the second row the flag is already "NO" in memory
    // and nothing is saved, while in the last row step 1012 also writes "NO" to the save.
    const struct {
        const char* name;
        const char* saved;  // "lastDoneGuideId"; "" for none
        const char* gameGuide;
        int start;
        const char* gameGuideAfter;
        const char* gameGuideSaved;
    } cases[] = {
        {"a fresh profile", "", "YES", 1001, "YES", ""},
        {"the in-run tutorial done, nothing saved", "", "NO", 1008, "NO", ""},
        {"a saved later step marks the in-run tutorial done", "1005", "YES", 1005, "NO", "NO"},
        {"the first step saved", "1001", "YES", 1001, "YES", ""},
        {"skipped", "1012", "NO", 1012, "NO", "NO"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SaveLoadData::SaveData("lastDoneGuideId", c.saved, true);
        // The third row leaves "NO" under this key. Without the delete, the fourth row, which
        // expects no saved value, would read it.
        SaveLoadData::DeleteVar("SaveGameGuide");
        Modules::gameGuide = c.gameGuide;
        // The rows share one world, so Instance() has to follow the newest manager.
        auto& guide = sandbox.World().CreateObject("GuideManager").AddComponent<GuideManager>();
        sandbox.Driver().StepFrame();
        EXPECT_EQ(GuideManager::Instance(), &guide);
        EXPECT_EQ(guide.lastDoneGuideId, c.start);
        EXPECT_EQ(guide.currentExcuteGuideId, c.start);
        EXPECT_EQ(guide.IsFinished(), c.start >= 1012);
        EXPECT_EQ(Modules::gameGuide, c.gameGuideAfter);
        EXPECT_EQ(SaveLoadData::LoadData("SaveGameGuide", true), c.gameGuideSaved);
    }
}

}  // namespace
}  // namespace qv
