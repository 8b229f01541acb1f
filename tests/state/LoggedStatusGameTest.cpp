// The game state logs each change once, with both names, and reads as the plain StatusGame.
#include "state/LoggedStatusGame.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace qv;

namespace {

// Keeps just the captured lines that mention "game state", so that other log output cannot upset
// the counts below.
std::vector<std::string> StateLines(const engine::log::Capture& capture) {
    std::vector<std::string> lines;
    for (const std::string& line : capture.Lines()) {
        if (line.find("game state") != std::string::npos) lines.push_back(line);
    }
    return lines;
}

TEST(LoggedStatusGame, LogsEachChangeOnceAndNothingForTheSameState) {
    engine::log::Capture capture;
    LoggedStatusGame status;
    // The first expected line reads "menu -> over", so a default-constructed status has to start
    // as menu.
    status = StatusGame::over;
    status = StatusGame::over;
    status = LoggedStatusGame(StatusGame::menu);  // as the reset to defaults assigns it
    const auto lines = StateLines(capture);
    // Three assignments give two lines, because the second "over" changes nothing. The assert
    // stops the test here on a wrong count, since the next checks index both lines.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("game state menu -> over"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("game state over -> menu"), std::string::npos) << lines[1];
}

TEST(LoggedStatusGame, ReadsComparesAndSwitchesAsTheState) {
    LoggedStatusGame status(StatusGame::bonusEffect);
    EXPECT_TRUE(status == StatusGame::bonusEffect);
    EXPECT_TRUE(StatusGame::play != status);
    const StatusGame plain = status;
    EXPECT_EQ(plain, StatusGame::bonusEffect);
    // The switch compiles only while the wrapper converts implicitly to the enum; an explicit
    // conversion would break callers written for a plain StatusGame.
    switch (status) {
        case StatusGame::bonusEffect: break;
        default: ADD_FAILURE() << "switched on the wrong state";
    }
    EXPECT_EQ(LoggedStatusGame::Name(StatusGame::enterPit), "enterPit");
}

}  // namespace
