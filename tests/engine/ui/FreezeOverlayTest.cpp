// The freeze overlay as plain state: it freezes the world, takes presses on its button, thaws the
// world before its callback runs, and leaves a freeze that was not its own in place.
#include "engine/core/World.h"
#include "engine/ui/FreezeOverlay.h"

#include <gtest/gtest.h>

using namespace engine;

namespace qv::test {
namespace {

class FreezeOverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.screen().width = 720;
        world.screen().height = 1280;
    }
    World world;
};

TEST_F(FreezeOverlayTest, TheSkipButtonClosesItAndTheWorldThawsBeforeTheCallback) {
    FreezeOverlay& overlay = FreezeOverlay::Of(world);
    int calls = 0;
    bool frozenInCallback = true;
    ASSERT_TRUE(overlay.Show("Video", "Skip", [&] {
        ++calls;
        frozenInCallback = world.frozen();
    }));
    EXPECT_TRUE(world.frozen());
    // The button: 40 % of 720 wide (288), 8 % of 1280 high (102.4), centred, from 20 % up (256).
    const Rect button = overlay.SkipButtonRect();
    EXPECT_NEAR(button.min.x, 216.0f, 0.01f);
    EXPECT_NEAR(button.min.y, 256.0f, 0.01f);
    EXPECT_NEAR(button.size.x, 288.0f, 0.01f);
    EXPECT_NEAR(button.size.y, 102.4f, 0.01f);

    EXPECT_TRUE(overlay.PressAt({10.0f, 10.0f}));
    EXPECT_TRUE(overlay.showing());
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(overlay.PressAt(button.center()));
    EXPECT_FALSE(overlay.showing());
    EXPECT_FALSE(world.frozen());
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(frozenInCallback);
    // Closed: presses are no longer the overlay's, and closing again calls nothing.
    EXPECT_FALSE(overlay.PressAt(button.center()));
    overlay.Close();
    EXPECT_EQ(calls, 1);
}

TEST_F(FreezeOverlayTest, ASecondOverlayWaitsAndACallbackMayShowTheNext) {
    FreezeOverlay& overlay = FreezeOverlay::Of(world);
    bool secondShown = false;
    ASSERT_TRUE(overlay.Show("First", "Skip", [&] { secondShown = overlay.Show("Second", "Close"); }));
    EXPECT_FALSE(overlay.Show("Intruder", "Skip"));
    EXPECT_EQ(overlay.text(), "First");
    overlay.Close();
    EXPECT_TRUE(secondShown);
    EXPECT_EQ(overlay.text(), "Second");
    EXPECT_TRUE(world.frozen());
}

TEST_F(FreezeOverlayTest, AFreezeThatWasNotItsOwnStaysAfterItCloses) {
    world.Freeze();
    FreezeOverlay& overlay = FreezeOverlay::Of(world);
    ASSERT_TRUE(overlay.Show("Notice", "OK"));
    overlay.Close();
    EXPECT_TRUE(world.frozen());
}

}  // namespace
}  // namespace qv::test
