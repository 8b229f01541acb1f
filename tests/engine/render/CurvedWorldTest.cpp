// The curved-world bend reaches the shader globals only while its controller is on.
#include "engine/core/World.h"
#include "engine/render/CurvedWorldController.h"
#include "engine/render/FrameDescription.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

using namespace engine;
using qv::test::FrameDriver;

namespace {

// The tests set bends on a CurvedWorldController and read back what the world publishes through
// the static Globals, which needs no pointer to the controller. Switching the object or the
// component off must publish the flat bend, and switching it on must bring the stored one back.
// The flat value is the default-constructed bend, so "no controller" and "controller off" read the
// same.
const CurvedWorldBend kFlat{};
const CurvedWorldBend kForest{0.8f, 0.0f, 20.0f, 0.0f};
const CurvedWorldBend kPit{-0.3f, -0.7f, 0.0f, 0.0f};

struct CurvedWorld : ::testing::Test {
    FrameDriver driver;
    GameObject* holder = nullptr;
    CurvedWorldController* controller = nullptr;

    void SetUp() override {
        driver.BuildScene([this](World& w) {
            holder = &w.CreateObject("CurvedWorld");
            controller = &holder->AddComponent<CurvedWorldController>();
            controller->SetBend(kForest);
        });
    }
    CurvedWorldBend Globals() { return CurvedWorldController::Globals(driver.world()); }
};

TEST_F(CurvedWorld, GlobalsFollowTheControllerWhileItIsOn) {
    EXPECT_EQ(Globals(), kForest);
    // No frame is stepped between the write and the read: a change to an active controller shows
    // at once.
    controller->SetBendY(-0.7f);
    EXPECT_FLOAT_EQ(Globals().bendY, -0.7f);
    EXPECT_EQ(FrameDescription::Describe(driver.world()).bend, Globals());
}

TEST_F(CurvedWorld, GlobalsReadNoBendWhileTheControllerIsOff) {
    holder->SetActive(false);
    EXPECT_EQ(Globals(), kFlat);

    // Values written to a switched-off controller are kept but not shown.
    controller->SetBend(kPit);
    EXPECT_EQ(Globals(), kFlat);
    EXPECT_EQ(controller->bend(), kPit);
    holder->SetActive(true);
    // Nothing was set after the activation, so this is the value stored while the controller was
    // off.
    EXPECT_EQ(Globals(), kPit);

    controller->SetEnabled(false);
    EXPECT_EQ(Globals(), kFlat);
    controller->SetEnabled(true);
    driver.world().Destroy(*holder);
    // The globals are read after a full frame, by which time the destruction has been carried out.
    // Neither holder nor controller may be used from here on.
    driver.StepFrame();
    EXPECT_EQ(Globals(), kFlat);
}

TEST(CurvedWorldAbsent, NoControllerMeansNoBend) {
    FrameDriver driver;
    EXPECT_EQ(CurvedWorldController::Globals(driver.world()), CurvedWorldBend{});

    // A controller whose object was hidden before it ever woke never publishes.
    driver.BuildScene([](World& w) {
        GameObject& off = w.CreateObject("CurvedWorld");
        // The object is hidden before the component is added, so the controller is never active,
        // not even for a moment.
        off.SetActive(false);
        off.AddComponent<CurvedWorldController>().SetBend(kForest);
    });
    driver.StepFrame();
    EXPECT_EQ(CurvedWorldController::Globals(driver.world()), CurvedWorldBend{});
}

}  // namespace
