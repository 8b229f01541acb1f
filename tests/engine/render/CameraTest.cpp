// Camera: world/viewport/screen points at several screen sizes, the matrices the back end draws
// with, the main camera, draw order and culling by layer.
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameDescription.h"
#include "tests/support/FrameDriver.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>

using namespace engine;
using qv::test::FrameDriver;

namespace {

// Checks the camera's point conversions and which cameras and renderers end up in a described
// frame. The projection cases run one by one through a parameterised fixture, forward to pixels
// and back to the world. The placement test compares the same conversions with the view and
// projection matrices, worked through by hand. The last fixture builds a scene of three cameras
// and a small renderer tree, and its tests describe the frame again after each change to the
// renderers.
constexpr float kPixelTolerance = 1e-2f;
constexpr float kWorldTolerance = 1e-3f;

// The axes are checked by separate EXPECTs, so one failure still reports the others, each with the
// label of its case.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance, const char* label) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << label;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << label;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << label;
}

// One row of the table. The z of screen is the distance along the view direction in world units,
// not a normalised depth: a point at z = 10 keeps 10. An empty rect leaves the default, which the
// cases expect to cover the whole screen.
struct ProjectionCase {
    const char* label;
    int screenWidth, screenHeight;
    bool orthographic;
    float fieldOfView;  // or the orthographic half height
    ViewportRect rect;
    glm::vec3 world;
    glm::vec3 screen;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of ProjectionCase. Without it a failure would show the raw bytes of the struct.
void PrintTo(const ProjectionCase& c, std::ostream* os) { *os << c.label; }

// GoogleTest builds a new fixture for each case, so no screen size or camera carries over from one
// row to the next.
class CameraProjection : public ::testing::TestWithParam<ProjectionCase> {
protected:
    FrameDriver driver;
};

// The camera sits at the origin looking along +z. With a 90 degree field of view the view's half
// height at distance d is d (tan 45 = 1) and its half width d * aspect.
TEST_P(CameraProjection, MapsWorldPointsToScreenPixelsAndBack) {
    const ProjectionCase c = GetParam();
    driver.SetScreenSize(c.screenWidth, c.screenHeight);
    auto& camera = driver.world().CreateObject("Camera").AddComponent<Camera>();
    camera.orthographic = c.orthographic;
    if (c.orthographic) {
        camera.orthographicSize = c.fieldOfView;
    } else {
        camera.fieldOfView = c.fieldOfView;
    }
    camera.rect = c.rect;

    ExpectNear(camera.WorldToScreenPoint(c.world), c.screen, kPixelTolerance, c.label);
    // The way back starts from the expected pixel, not from the result above, so two errors that
    // cancel out cannot pass.
    ExpectNear(camera.ScreenToWorldPoint(c.screen), c.world, kWorldTolerance, c.label);
}

// Screen y counts up from the bottom: "quarter point" has x = -2.8125, half of the 5.625 half
// width, so it lands at 360 - 180 = 180, and y = -5 gives 640 - 320 = 320. In the orthographic
// rows the half height stays 5 at any depth, so the left edge is -5 * 0.5625 = -2.8125 even at z =
// 7. Tests are named by index because GoogleTest names allow no spaces or punctuation, which the
// labels contain.
INSTANTIATE_TEST_SUITE_P(
    Cases, CameraProjection,
    ::testing::Values(
        ProjectionCase{"centre of 720x1280", 720, 1280, false, 90, {}, {0, 0, 10}, {360, 640, 10}},
        ProjectionCase{"top edge: y = d", 720, 1280, false, 90, {}, {0, 10, 10}, {360, 1280, 10}},
        // aspect 720 / 1280 = 0.5625, so the right edge at d = 10 is x = 5.625
        ProjectionCase{"right edge", 720, 1280, false, 90, {}, {5.625f, 0, 10}, {720, 640, 10}},
        ProjectionCase{"quarter point", 720, 1280, false, 90, {}, {-2.8125f, -5, 10}, {180, 320, 10}},
        // 1080 x 2340: aspect 0.4615..., right edge at d = 4 is 4 * 1080 / 2340 = 1.84615
        ProjectionCase{"tall phone", 1080, 2340, false, 90, {}, {1.846154f, 4, 4}, {1080, 2340, 4}},
        // 60 degrees: half height at d = 10 is 10 * tan 30 = 5.7735; 1080 x 1920 keeps 9:16
        ProjectionCase{"60 degrees", 1080, 1920, false, 60, {}, {0, 5.773503f, 10}, {540, 1920, 10}},
        ProjectionCase{"orthographic top", 720, 1280, true, 5, {}, {0, 5, 3}, {360, 1280, 3}},
        ProjectionCase{"orthographic left, depth kept", 720, 1280, true, 5, {}, {-2.8125f, 0, 7}, {0, 640, 7}},
        // right half of the screen: pixels 360..720, aspect 360 / 1280, centre at x = 540
        ProjectionCase{"viewport rect", 720, 1280, false, 90, {0.5f, 0, 0.5f, 1}, {0, 0, 10}, {540, 640, 10}},
        ProjectionCase{"viewport rect edge", 720, 1280, false, 90, {0.5f, 0, 0.5f, 1}, {2.8125f, 0, 10}, {720, 640, 10}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(CameraPlacement, FollowsItsTransformAndAgreesWithTheBackEndMatrices) {
    FrameDriver driver;
    driver.SetScreenSize(1080, 1920);
    GameObject& object = driver.world().CreateObject("Camera");
    object.transform().SetPosition({3, 4, -2});
    object.transform().SetEulerAngles({20, 90, 0});  // looks toward +x, tilted down
    object.transform().SetLocalScale({2, 2, 2});     // plays no part
    auto& camera = object.AddComponent<Camera>();
    camera.fieldOfView = 50.0f;

    // A point on the view axis must land mid-screen, at 1080 / 2 and 1920 / 2, whatever the field
    // of view. Its depth must read 12; a view that took in the object's scale of 2 would give
    // another number.
    const glm::vec3 ahead = object.transform().position() + object.transform().forward() * 12.0f;
    ExpectNear(camera.WorldToScreenPoint(ahead), {540, 960, 12}, kPixelTolerance, "straight ahead");

    for (const bool ortho : {false, true}) {
        camera.orthographic = ortho;
        for (const glm::vec3 p : {glm::vec3(10, 1, 3), glm::vec3(8, 6, -5), glm::vec3(15, -2, 0)}) {
            const glm::vec3 viewport = camera.WorldToViewportPoint(p);
            ExpectNear(camera.ViewportToWorldPoint(viewport), p, kWorldTolerance, "viewport round trip");

            // The camera looks along +z in the world but along -z in eye space, hence the sign
            // change when the depth is compared.
            const glm::vec4 eye = camera.worldToCameraMatrix() * glm::vec4(p, 1.0f);
            const glm::vec4 clip = camera.projectionMatrix() * eye;
            EXPECT_NEAR(-eye.z, viewport.z, kWorldTolerance) << "eye space looks along -z";
            // Dividing by w gives -1..1 across the view, and half of that plus 0.5 gives the
            // viewport's 0..1. The same line serves both projections, as an orthographic w is 1
            // and the division changes nothing.
            EXPECT_NEAR(clip.x / clip.w * 0.5f + 0.5f, viewport.x, 1e-4f) << (ortho ? "ortho" : "perspective");
            EXPECT_NEAR(clip.y / clip.w * 0.5f + 0.5f, viewport.y, 1e-4f) << (ortho ? "ortho" : "perspective");
        }
    }
}

// The pointers refer to objects in the driver's world, so they are good only as long as the driver
// lives. SetUp fills them anew for each test.
struct CameraSet : ::testing::Test {
    FrameDriver driver;
    Camera* mainCamera = nullptr;
    Camera* modelCamera = nullptr;
    Camera* hiddenCamera = nullptr;
    GameObject* hero = nullptr;
    MeshRenderer* body = nullptr;
    MeshRenderer* head = nullptr;
    MeshRenderer* switchedOff = nullptr;
    MeshRenderer* ground = nullptr;

    // Gives each renderer a mesh, so that a test object missing from the lists is missing for the
    // reason its caller set up. A null parent keeps the object out of the hero's tree.
    MeshRenderer& AddRenderer(World& w, const char* name, Transform* parent) {
        auto& r = w.CreateObject(name, parent).AddComponent<MeshRenderer>();
        r.mesh = Mesh::Box();
        return r;
    }

    void SetUp() override {
        driver.BuildScene([this](World& w) {
            const LayerMask model = LayerMask::OfLayer(w.layers().Ensure("HeroModel"));

            // Created before the main camera but with the greater depth, so a list in creation
            // order would fail the draw order test.
            GameObject& modelObject = w.CreateObject("ModelCamera");
            modelCamera = &modelObject.AddComponent<Camera>();
            modelCamera->depth = 5.0f;
            modelCamera->cullingMask = model;

            GameObject& mainObject = w.CreateObject("MainCamera");
            mainObject.SetTag(Camera::kMainCameraTag);
            mainCamera = &mainObject.AddComponent<Camera>();
            mainCamera->depth = -1.0f;
            // The two masks are complements: a layer is seen by exactly one of these cameras, and
            // a renderer that changes layer must leave one list and join the other.
            mainCamera->cullingMask = ~model;

            GameObject& hiddenObject = w.CreateObject("HiddenCamera");
            hiddenCamera = &hiddenObject.AddComponent<Camera>();
            hiddenObject.SetActive(false);

            hero = &w.CreateObject("Hero");
            body = &AddRenderer(w, "Body", &hero->transform());
            // The head hangs under the body, not the hero, so a layer set on the hero has to reach
            // past direct children.
            head = &AddRenderer(w, "Head", &body->transform());
            switchedOff = &AddRenderer(w, "Shadow", &hero->transform());
            switchedOff->SetEnabled(false);
            AddRenderer(w, "Hidden", &hero->transform()).gameObject().SetActive(false);
            AddRenderer(w, "NoMesh", &hero->transform()).mesh = nullptr;
            ground = &AddRenderer(w, "Ground", nullptr);
        });
    }

    // Returns a reference into the given frame, so use it before that frame is assigned again.
    static const CameraDrawList& ViewOf(const FrameDescription& frame, const Camera* camera) {
        const auto it = std::find_if(frame.views.begin(), frame.views.end(), [&](const CameraDrawList& v) { return v.camera == camera; });
        EXPECT_NE(it, frame.views.end());
        return *it;
    }
};

TEST_F(CameraSet, OnlyActiveEnabledCamerasDrawInDepthOrderAndTheTaggedOneIsMain) {
    const FrameDescription frame = FrameDescription::Describe(driver.world());
    ASSERT_EQ(frame.views.size(), 2u);
    EXPECT_EQ(frame.views[0].camera, mainCamera);
    EXPECT_EQ(frame.views[1].camera, modelCamera);

    EXPECT_EQ(Camera::Main(driver.world()), mainCamera);
    mainCamera->SetEnabled(false);
    // The model camera is still enabled but lacks the tag, so it does not step in as main.
    EXPECT_EQ(Camera::Main(driver.world()), nullptr);
}

TEST_F(CameraSet, ALayerSetOnATreeMovesItsRenderersFromOneCameraToTheOther) {
    using Renderers = std::vector<MeshRenderer*>;
    FrameDescription frame = FrameDescription::Describe(driver.world());
    // The switched-off, hidden and mesh-less renderers are drawn by no camera.
    EXPECT_EQ(ViewOf(frame, mainCamera).renderers, (Renderers{body, head, ground}));
    EXPECT_TRUE(ViewOf(frame, modelCamera).renderers.empty());

    // The ground is outside the hero's tree and keeps its layer, so it alone stays with the main
    // camera.
    hero->SetLayerRecursively("HeroModel");
    frame = FrameDescription::Describe(driver.world());
    EXPECT_EQ(ViewOf(frame, mainCamera).renderers, (Renderers{ground}));
    EXPECT_EQ(ViewOf(frame, modelCamera).renderers, (Renderers{body, head}));

    switchedOff->SetEnabled(true);  // on the model's layer too, having been set with the tree
    frame = FrameDescription::Describe(driver.world());
    EXPECT_EQ(ViewOf(frame, modelCamera).renderers, (Renderers{body, head, switchedOff}));
}

}  // namespace
