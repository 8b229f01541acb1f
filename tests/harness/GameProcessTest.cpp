// The child-process runner of the window harness: lines are waited for in order, a wait ends as
// soon as the child's output does, and the child is ended when the runner goes away.
#include "tests/support/window/GameProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>

namespace {

using namespace std::chrono_literals;
using qv::test::GameProcess;

TEST(GameProcess, WaitsForLinesInOrderAndStopsWaitingWhenTheOutputEnds) {
    GameProcess child;
    std::string error;
    ASSERT_TRUE(child.Start({"/bin/sh", "-c", "echo \"first $WORD\"; echo second >&2"}, {{"WORD", "one"}}, error)) << error;
    const auto first = child.WaitForLine("first", 30s);
    ASSERT_TRUE(first);
    EXPECT_EQ(child.Line(*first), "first one");
    EXPECT_TRUE(child.WaitForLine("second", 30s, *first + 1));
    // The child has ended: a wait for a line that never comes ends with it, not at the deadline.
    const auto before = std::chrono::steady_clock::now();
    EXPECT_FALSE(child.WaitForLine("never", 60s));
    EXPECT_LT(std::chrono::steady_clock::now() - before, 30s);
    EXPECT_EQ(child.Stop(), 0);
}

TEST(GameProcess, GoingAwayEndsAChildThatWouldRunOn) {
    pid_t pid = -1;
    {
        GameProcess child;
        std::string error;
        ASSERT_TRUE(child.Start({"/bin/sh", "-c", "echo ready; exec sleep 600"}, {}, error)) << error;
        ASSERT_TRUE(child.WaitForLine("ready", 30s));
        pid = child.pid();
    }
    EXPECT_NE(kill(pid, 0), 0) << "the child was left running";
}

}  // namespace
