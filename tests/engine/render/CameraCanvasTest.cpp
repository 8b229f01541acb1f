// A canvas bound to a render camera projects through that camera; an animation's alpha keys reach
// UI graphics through the alpha interface.
#include "engine/animation/AlphaTarget.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

using namespace engine;
using qv::test::FrameDriver;

// Two tests, each in a world of its own. One sends points through a camera and through the canvas
// bound to it and expects the same pixels and depth; the other sets an alpha through the interface
// and reads it from the image's colour.
TEST(CameraCanvas, CanvasProjectsThroughItsCamera) {
    FrameDriver driver;
    driver.SetScreenSize(1080, 1920);
    GameObject& cameraObject = driver.world().CreateObject("Camera");
    cameraObject.transform().SetPosition({0, 6, -10});
    cameraObject.transform().SetEulerAngles({15, 0, 0});
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.fieldOfView = 55.0f;
    auto& canvas = driver.world().CreateObject("Canvas").AddComponent<Canvas>();
    canvas.camera = Ref<ViewSource>(&camera);

    // These points lie off the view axis, so a different field of view, aspect or tilt in the
    // canvas would shift them.
    for (const glm::vec3 p : {glm::vec3(0, 0, 20), glm::vec3(5, 1, 40), glm::vec3(-5, 3, 8)}) {
        const glm::vec3 byCamera = camera.WorldToScreenPoint(p);
        const glm::vec3 byCanvas = canvas.WorldToScreenPoint(p);
        EXPECT_NEAR(byCanvas.x, byCamera.x, 0.05f);
        EXPECT_NEAR(byCanvas.y, byCamera.y, 0.05f);
        EXPECT_NEAR(byCanvas.z, byCamera.z, 0.01f);
    }
}

TEST(CameraCanvas, GraphicsTakeAnimatedAlpha) {
    FrameDriver driver;
    GameObject& object = driver.world().CreateObject("Image");
    auto& image = object.AddComponent<Image>();
    AlphaTarget* target = object.GetComponent<AlphaTarget>();
    // The cast yields the address of the image's AlphaTarget part, which may differ from the
    // image's own. A null target stops the test here.
    ASSERT_EQ(target, &static_cast<AlphaTarget&>(image));
    target->SetAlpha(0.25f);
    EXPECT_FLOAT_EQ(image.color.a, 0.25f);
}
