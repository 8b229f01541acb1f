// The test frame driver: frame counts, time zone set and restored, input hooks not yet built.
#include "engine/core/World.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>

using namespace engine;
using qv::test::FrameDriver;

namespace {

TEST(FrameDriver, StepsWholeFramesForADuration) {
    FrameDriver driver;
    driver.SetFrameSeconds(1.0 / 30);
    driver.StepFor(1.0);
    EXPECT_EQ(driver.world().time().frameCount, 30);
    driver.StepFor(0.01);  // less than a frame is still a frame
    EXPECT_EQ(driver.world().time().frameCount, 31);
    driver.SetScreenSize(1080, 1920);
    EXPECT_EQ(driver.world().screen().width, 1080);
    EXPECT_EQ(driver.world().screen().height, 1920);
}

TEST(FrameDriver, TimeZoneFollowsTzAndIsRestoredAfterwards) {
    setenv("TZ", "UTC", 1);
    tzset();
    {
        FrameDriver driver;
        driver.SetWallClockUtcMs(0);
        driver.SetTimeZone("Asia/Tokyo");  // UTC+9, no daylight saving
        EXPECT_EQ(driver.world().wallClock().LocalNow().hour, 9);
        driver.AdvanceWallClockMs(WallClock::kMsPerDay);
        EXPECT_EQ(driver.world().wallClock().LocalNow().day, 2);
    }
    EXPECT_STREQ(std::getenv("TZ"), "UTC");
    unsetenv("TZ");
    tzset();
}

TEST(FrameDriver, AnUnknownKeyNameFailsTheTestRatherThanPressingNothing) {
    FrameDriver driver;
    EXPECT_NONFATAL_FAILURE(driver.KeyDown("Spacebar"), "no key named 'Spacebar'");
}

}  // namespace
