// Canvases are drawn camera by camera and hit in the same order.
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameDescription.h"
#include "tests/engine/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace qv::test {
namespace {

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
        GameObject& root = world().CreateObject(name);
        root.AddComponent<RectTransform>();
        Canvas& c = root.AddComponent<Canvas>();
        c.sortingOrder = sortingOrder;
        if (camera) c.camera = Ref<ViewSource>(camera);
        Panel(name + " backdrop", {0, 0}, {720, 1280}, &root.transform());
        return c;
    }
};

TEST_F(CanvasDrawOrder, EachCanvasFollowsItsCameraAndTheUnboundOnesComeLast) {
    canvas->gameObject().SetName("unbound");
    Panel("unbound backdrop", {0, 0}, {720, 1280});
    Camera& low = AddCamera("low", 0.0f);
    Camera& high = AddCamera("high", 1.0f);
    Camera& off = AddCamera("off", 5.0f);
    off.SetEnabled(false);
    AddCanvas("high page", -5, &high);
    AddCanvas("low texts", 10, &low);
    AddCanvas("low backdrop", 2, &low);
    AddCanvas("bound to a camera that is off", -9, &off);

    const FrameDescription frame = FrameDescription::Describe(world());
    ASSERT_EQ(frame.views.size(), 2u);
    EXPECT_EQ(NamesOf(frame.views[0].canvases), (std::vector<std::string>{"low backdrop", "low texts"}));
    EXPECT_EQ(NamesOf(frame.views[1].canvases), (std::vector<std::string>{"high page"}));
    // Among the canvases drawn last, the sorting order rules again.
    EXPECT_EQ(NamesOf(frame.lastCanvases), (std::vector<std::string>{"bound to a camera that is off", "unbound"}));
    EXPECT_EQ(NamesOf(ui().Canvases()),
              (std::vector<std::string>{"low backdrop", "low texts", "high page", "bound to a camera that is off", "unbound"}));
    EXPECT_EQ(frame.views[1].canvases[0].camera, &high);
    EXPECT_EQ(frame.lastCanvases[0].camera, nullptr);
}

TEST_F(CanvasDrawOrder, ThePointerHitsTheCanvasDrawnOnTop) {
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
    high.depth = -1.0f;
    EXPECT_EQ(ui().Raycast(At({0, 0}))->name(), "menu backdrop");
}

}  // namespace
}  // namespace qv::test
