// Frame pacing and the per-frame event queue: plain logic, no window.
#include "engine/render/gl/FramePacer.h"
#include "engine/render/gl/WindowEventQueue.h"

#include <gtest/gtest.h>

using namespace engine::gl;
using namespace std::chrono;

namespace qv::test {
namespace {

TEST(FramePacer, PeriodFollowsTheTargetRateUnlessVerticalSyncPaces) {
    struct Case {
        int target, vSync;
        double period;
    };
    const std::vector<Case> cases = {
        {60, 0, 1.0 / 60}, {30, 0, 1.0 / 30}, {-1, 0, 1.0 / 60},  // -1: the default 60
        {60, 1, 0.0},      {-1, 2, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(FramePacer::FramePeriod(c.target, c.vSync), c.period, 1e-12) << c.target << "/" << c.vSync;
    }
}

TEST(FramePacer, DeadlinesStepEvenlyAndRestartAfterAStall) {
    const FramePacer::Clock::time_point t0{};
    const double period = 0.016;
    const auto ms = [](double v) { return duration_cast<FramePacer::Clock::duration>(duration<double, std::milli>(v)); };
    // On time or a little late: the next deadline is one period on, so frames average the rate.
    EXPECT_EQ(FramePacer::NextDeadline(t0, t0 + ms(5), period), t0 + ms(16));
    EXPECT_EQ(FramePacer::NextDeadline(t0, t0 + ms(30), period), t0 + ms(16));
    // More than a whole period past the next deadline: start again from now, no burst.
    EXPECT_EQ(FramePacer::NextDeadline(t0, t0 + ms(40), period), t0 + ms(40));
}

TEST(WindowEventQueue, HandsOverInOrderAndDropsMovesFirstWhenFull) {
    WindowEventQueue queue;
    WindowEvent down;
    down.kind = WindowEventKind::TouchDown;
    queue.Push(down);
    WindowEvent move;
    move.kind = WindowEventKind::TouchMove;
    for (std::size_t i = 0; i < WindowEventQueue::kCapacity; ++i) queue.Push(move);
    WindowEvent up;
    up.kind = WindowEventKind::TouchUp;
    queue.Push(up);
    const auto taken = queue.Take();
    ASSERT_EQ(taken.size(), WindowEventQueue::kCapacity);
    EXPECT_EQ(taken.front().kind, WindowEventKind::TouchDown);
    EXPECT_EQ(taken.back().kind, WindowEventKind::TouchUp);
    EXPECT_TRUE(queue.pending().empty());
}

}  // namespace
}  // namespace qv::test
