// Canvases are drawn camera by camera and hit in the same order; 3D models below a canvas belong to
// its draw list, at their places among its graphics, placed by their rectangles.
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameDescription.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectMask.h"
#include "tests/engine/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace qv::test {
namespace {

// These tests build cameras, canvases and models in a world and check the order in which canvases
// are drawn and hit. FrameDescription::Describe turns the world into one view per enabled camera
// plus a list of canvases drawn last, and the NamesOf helpers reduce those lists to names that can
// be compared whole. The same order is then checked from the UI side, through Canvases and
// Raycast. The last two tests follow models below a canvas: where they sit in its draw list, how
// their rectangles place them and what clips them.
std::vector<std::string> NamesOf(const std::vector<CanvasDrawList>& lists) {
    std::vector<std::string> names;
    for (const CanvasDrawList& list : lists) names.push_back(list.canvas->name());
    return names;
}

std::vector<std::string> NamesOf(const std::vector<Canvas*>& canvases) {
    std::vector<std::string> names;
    for (const Canvas* canvas : canvases) names.push_back(canvas->name());
    return names;
}

struct CanvasDrawOrder : UiFixture {
    Camera& AddCamera(const std::string& name, float depth) {
        Camera& camera = world().CreateObject(name).AddComponent<Camera>();
        camera.depth = depth;
        return camera;
    }
    // A root canvas with one full-screen image, bound to `camera` (none: unbound).
    Canvas& AddCanvas(const std::string& name, int sortingOrder, Camera* camera) {
        // Without a parent the object is a root, so its canvas is sorted by its own order and
        // camera and not as part of another canvas.
        GameObject& root = world().CreateObject(name);
        root.AddComponent<RectTransform>();
        Canvas& c = root.AddComponent<Canvas>();
        c.sortingOrder = sortingOrder;
        if (camera) c.camera = Ref<ViewSource>(camera);
        // The backdrop is named after its canvas because Raycast returns a graphic: the name is
        // how a test tells which page was hit.
        Panel(name + " backdrop", {0, 0}, {720, 1280}, &root.transform());
        return c;
    }
    MeshRenderer& AddModel(const std::string& name, Transform& parent) {
        GameObject& model = world().CreateObject(name, &parent);
        MeshRenderer& r = model.AddComponent<MeshRenderer>();
        r.mesh = Mesh::Box();
        return r;
    }
};

TEST_F(CanvasDrawOrder, EachCanvasFollowsItsCameraAndTheUnboundOnesComeLast) {
    // The fixture's own canvas gets no camera here, so it has to turn up among the canvases drawn
    // last.
    canvas->gameObject().SetName("unbound");
    Panel("unbound backdrop", {0, 0}, {720, 1280});
    Camera& low = AddCamera("low", 0.0f);
    Camera& high = AddCamera("high", 1.0f);
    Camera& off = AddCamera("off", 5.0f);
    // This camera has the greatest depth but is switched off, so it must give no view at all.
    off.SetEnabled(false);
    // Order -5 is below both orders on the low camera, yet this page is drawn after them: camera
    // depth (1 against 0) is compared before the sorting order.
    AddCanvas("high page", -5, &high);
    AddCanvas("low texts", 10, &low);
    // Created after "low texts" but with the lower order, 2 against 10, so creation order alone
    // would give the wrong list.
    AddCanvas("low backdrop", 2, &low);
    AddCanvas("bound to a camera that is off", -9, &off);

    const FrameDescription frame = FrameDescription::Describe(world());
    // The lines below index views 0 and 1, so a wrong count has to end the test here.
    ASSERT_EQ(frame.views.size(), 2u);
    EXPECT_EQ(NamesOf(frame.views[0].canvases), (std::vector<std::string>{"low backdrop", "low texts"}));
    EXPECT_EQ(NamesOf(frame.views[1].canvases), (std::vector<std::string>{"high page"}));
    // Among the canvases drawn last, the sorting order rules again.
    EXPECT_EQ(NamesOf(frame.lastCanvases), (std::vector<std::string>{"bound to a camera that is off", "unbound"}));
    EXPECT_EQ(NamesOf(ui().Canvases()),
              (std::vector<std::string>{"low backdrop", "low texts", "high page", "bound to a camera that is off", "unbound"}));
    EXPECT_EQ(frame.views[1].canvases[0].camera, &high);
    // This entry is the canvas bound to the disabled camera. Its draw list carries no camera, just
    // like that of a canvas that was never bound.
    EXPECT_EQ(frame.lastCanvases[0].camera, nullptr);
}

TEST_F(CanvasDrawOrder, ThePointerHitsTheCanvasDrawnOnTop) {
    // An unbound canvas would be drawn after both pages, so the fixture's is switched off to leave
    // just the two being compared.
    canvas->SetEnabled(false);
    Camera& low = AddCamera("low", 0.0f);
    Camera& high = AddCamera("high", 1.0f);
    // Drawn after the higher camera, so over the other page whatever their sorting orders say.
    AddCanvas("model page", -5, &high);
    AddCanvas("menu", 10, &low);
    const Graphic* hit = ui().Raycast(At({0, 0}));
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name(), "model page backdrop");

    // With the higher camera off its page is drawn after every camera, still on top.
    high.SetEnabled(false);
    EXPECT_EQ(ui().Raycast(At({0, 0}))->name(), "model page backdrop");
    high.SetEnabled(true);
    // At -1 the page's camera is drawn before the menu's camera at 0, so the menu ends on top. The
    // camera has to be on again for this, since a page whose camera is off comes last whatever the
    // depth.
    high.depth = -1.0f;
    EXPECT_EQ(ui().Raycast(At({0, 0}))->name(), "menu backdrop");
}

TEST_F(CanvasDrawOrder, AModelBelowACanvasIsListedAmongItsGraphicsNotInTheCamerasScene) {
    const int night = world().layers().Ensure("Night");
    Camera& camera = AddCamera("page camera", 0.0f);
    // The mask holds every layer except "Night", so whatever is put on that layer is hidden from
    // this camera.
    camera.cullingMask = ~LayerMask::OfLayer(night);
    canvas->camera = Ref<ViewSource>(&camera);
    Panel("before", {0, 0}, {200, 200});
    // The row is a bare rectangle that draws nothing. It gives the models a place between the two
    // panels without counting as a graphic.
    RectTransform& row = Box("row", {0, 0}, {100, 100});
    MeshRenderer& hero = AddModel("hero", row.transform());
    // The culling mask applies to models below a canvas too: this one must be missing from the
    // models as well as from the view's renderers.
    AddModel("hidden by its layer", row.transform()).gameObject().SetLayer(night);
    Panel("after", {0, 0}, {50, 50});
    // The road has no canvas above it, so it is the one renderer that belongs to the camera's
    // scene.
    GameObject& road = world().CreateObject("road");
    road.AddComponent<MeshRenderer>().mesh = Mesh::Box();

    const FrameDescription frame = FrameDescription::Describe(world());
    ASSERT_EQ(frame.views.size(), 1u);
    ASSERT_EQ(frame.views[0].renderers.size(), 1u);
    EXPECT_EQ(frame.views[0].renderers[0]->name(), "road");
    ASSERT_EQ(frame.views[0].canvases.size(), 1u);
    const CanvasDrawList& list = frame.views[0].canvases[0];
    ASSERT_EQ(list.graphics.size(), 2u);
    ASSERT_EQ(list.models.size(), 1u);
    EXPECT_EQ(list.models[0].renderer, &hero);
    // One graphic, "before", precedes the hero in the hierarchy, so the model is drawn after it
    // and before "after".
    EXPECT_EQ(list.models[0].graphicsBefore, 1u);
    // No RectMask stands above the row, so the clip is empty rather than a rectangle covering the
    // screen.
    EXPECT_FALSE(list.models[0].clip);
}

TEST_F(CanvasDrawOrder, AModelMovesWithItsRectangleAndIsCutByTheMaskAbove) {
    Camera& camera = AddCamera("page camera", 0.0f);
    canvas->camera = Ref<ViewSource>(&camera);
    RectTransform& list = Box("list", {0, 0}, {720, 400});
    list.gameObject().AddComponent<RectMask>();
    RectTransform& row = Box("row", {100, 0}, {100, 100}, &list.transform());
    MeshRenderer& hero = AddModel("hero", row.transform());
    // Position and scale below a canvas are in canvas units: 50 units towards the camera, and 60
    // units for each unit of the mesh.
    hero.transform().SetLocalPosition({0, 0, -50});
    hero.transform().SetLocalScale(glm::vec3(60.0f));

    // The canvas plane is 100 units ahead; 1280 canvas units span 2 * 100 * tan 30° of it.
    const float unit = 2.0f * 100.0f * std::tan(glm::radians(30.0f)) / 1280.0f;
    // The placement is computed anew at each call, so the checks after the row moves and the
    // camera turns see the current state.
    const auto placed = [&] { return canvas->PlacementOf(hero.transform()); };
    const glm::vec3 origin = placed() * glm::vec4(0, 0, 0, 1);
    // The list is centred and the row sits 100 units to its right, so the model lands about 9.02
    // world units right of the view's axis.
    EXPECT_NEAR(origin.x, 100.0f * unit, 1e-3f);
    EXPECT_NEAR(origin.y, 0.0f, 1e-3f);
    // The 50 units towards the camera shorten the distance from 100 to about 95.49.
    EXPECT_NEAR(origin.z, 100.0f - 50.0f * unit, 1e-3f);
    // A point one mesh unit up shows the scale by itself: its distance from the origin point is 60
    // canvas units, about 5.41.
    const glm::vec3 top = placed() * glm::vec4(0, 1, 0, 1);
    EXPECT_NEAR(top.y - origin.y, 60.0f * unit, 1e-3f);

    // Scrolling the list moves the row, and the model with it; a turned camera turns the plane.
    row.anchoredPosition.y = 150.0f;
    EXPECT_NEAR((placed() * glm::vec4(0, 0, 0, 1)).y, 150.0f * unit, 1e-3f);
    // A yaw of 90 degrees turns forward from +z to +x and right from +x to -z, so the old depth of
    // 95.49 is now read on x and the old offset of 9.02 on -z.
    camera.transform().SetEulerAngles({0, 90, 0});
    const glm::vec3 turned = placed() * glm::vec4(0, 0, 0, 1);
    EXPECT_NEAR(turned.x, 100.0f - 50.0f * unit, 1e-3f);
    EXPECT_NEAR(turned.z, -100.0f * unit, 1e-3f);

    const FrameDescription frame = FrameDescription::Describe(world());
    ASSERT_EQ(frame.views[0].canvases.at(0).models.size(), 1u);
    const std::optional<Rect> clip = frame.views[0].canvases[0].models[0].clip;
    ASSERT_TRUE(clip);
    // The list is 720 by 400 around the middle of a 720 by 1280 screen, so its lower edge is at
    // 640 - 200 = 440. Neither the scrolled row nor the turned camera moves this clip, which is
    // the mask's rectangle on the screen.
    EXPECT_EQ(*clip, (Rect{{0, 440}, {720, 400}}));
}

}  // namespace
}  // namespace qv::test
