// 3D inside pages, read back as pixels: a page's model camera draws its hero between the page's
// backdrop and a later canvas's texts; a model below a UI object is drawn at its place in the
// tree's order; a list's row models are cut by the list's mask. Each test leaves a screenshot in
// <build>/screenshots.
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/GlSceneRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/gl/GlSceneTestWindow.h"

#include <filesystem>
#include <string>

using namespace engine;
using namespace engine::gl;

namespace qv::test {
namespace {

bool Reddish(glm::u8vec4 p) { return p.r > 120 && p.g < 60 && p.b < 60; }
bool Whitish(glm::u8vec4 p) { return p.r > 200 && p.g > 200 && p.b > 200; }
const glm::u8vec4 kBlue{0, 0, 255, 255};
const glm::u8vec4 kGreen{0, 255, 0, 255};
const glm::u8vec4 kYellow{255, 255, 0, 255};
const glm::u8vec4 kBlack{0, 0, 0, 255};

class UiModelRendering : public GlSceneTestWindow {
protected:
    Camera& AddCamera(const char* name, float depth, CameraClearFlags clear) {
        Camera& camera = world.CreateObject(name).AddComponent<Camera>();
        camera.depth = depth;
        camera.clearFlags = clear;
        camera.backgroundColor = {0, 0, 0, 1};
        return camera;
    }
    // A canvas whose units are the test window's pixels, bound to `camera` (null: to none).
    GameObject& AddCanvas(const char* name, Camera* camera) {
        GameObject& root = world.CreateObject(name);
        root.AddComponent<RectTransform>();
        Canvas& canvas = root.AddComponent<Canvas>();
        canvas.referenceResolution = {kSize, kSize};
        if (camera) canvas.camera = Ref<ViewSource>(camera);
        return root;
    }
    // A rectangle of `size` pixels whose bottom-left corner is `at` in its parent's rectangle.
    GameObject& AddRect(const char* name, GameObject& parent, glm::vec2 at, glm::vec2 size) {
        GameObject& object = world.CreateObject(name, &parent.transform());
        RectTransform& rect = object.AddComponent<RectTransform>();
        rect.anchorMin = rect.anchorMax = {0, 0};
        rect.pivot = {0, 0};
        rect.anchoredPosition = at;
        rect.sizeDelta = size;
        return object;
    }
    Image& AddImage(const char* name, GameObject& parent, glm::vec2 at, glm::vec2 size, glm::vec4 colour) {
        Image& image = AddRect(name, parent, at, size).AddComponent<Image>();
        image.color = colour;
        return image;
    }
    // A red slab `size` canvas units square, centred on its parent's pivot, facing the camera.
    GameObject& AddModel(const char* name, GameObject& parent, float size) {
        GameObject& model = world.CreateObject(name, &parent.transform());
        model.transform().SetLocalScale({size, size, 4.0f});
        MeshRenderer& r = model.AddComponent<MeshRenderer>();
        r.mesh = Mesh::Box();
        r.material().color = {1, 0, 0, 1};
        return model;
    }
    PixelImage Render(const std::string& screenshot) {
        renderer->Draw(world);
        const PixelImage image = Read();
        const std::filesystem::path folder = std::filesystem::path(QV_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(image.WritePng(folder / (screenshot + ".png")));
        return image;
    }

};

TEST_F(UiModelRendering, APageModelCameraDrawsTheHeroBetweenTheBackdropAndTheTexts) {
    const int modelLayer = world.layers().Ensure("Model");
    Camera& page = AddCamera("page camera", 0.0f, CameraClearFlags::SolidColor);
    page.cullingMask = ~LayerMask::OfLayer(modelLayer);
    Camera& model = AddCamera("model camera", 1.0f, CameraClearFlags::DepthOnly);
    model.cullingMask = LayerMask::OfLayer(modelLayer);
    GameObject& hero = world.CreateObject("hero");
    hero.SetLayer(modelLayer);
    hero.transform().SetPosition({0, 0, 10});
    MeshRenderer& body = hero.AddComponent<MeshRenderer>();
    body.mesh = Mesh::Box({4, 6, 1});
    body.material().color = {1, 0, 0, 1};

    // The backdrop's canvas has the higher sorting order, but its camera draws first.
    GameObject& backdrop = AddCanvas("backdrop canvas", &page);
    backdrop.GetComponent<Canvas>()->sortingOrder = 5;
    AddImage("backdrop", backdrop, {0, 0}, {kSize, kSize}, {0, 0, 1, 1});
    GameObject& texts = AddCanvas("text canvas", &model);
    Text& name = AddRect("name", texts, {0, 103}, {kSize, 50}).AddComponent<Text>();
    name.text = "HERO";
    name.fontSize = 24;

    const PixelImage image = Render("page_model_view");
    EXPECT_TRUE(Near(image.At(5, 5), kBlue, 2));
    const InkBox heroInk = FindInk(image, Reddish);
    ASSERT_FALSE(heroInk.empty());
    // Its face, 4 units wide at 9.5 ahead: 4 / (2 * 9.5 * tan 30°) of the 256 pixels, 93.3.
    EXPECT_NEAR(heroInk.width(), 93, 3);
    EXPECT_NEAR(heroInk.centreX(), 127.5f, 2.0f);
    // The caption lies over the hero's middle, and shows there.
    const InkBox caption = FindInk(image, Whitish);
    ASSERT_FALSE(caption.empty());
    EXPECT_GT(caption.left, heroInk.left);
    EXPECT_LT(caption.right, heroInk.right);
    EXPECT_TRUE(Reddish(image.At(128, heroInk.top + 3)));
}

TEST_F(UiModelRendering, AModelBelowAUiObjectDrawsOverTheImageBeforeItAndUnderTheImageAfterIt) {
    Camera& camera = AddCamera("page camera", 0.0f, CameraClearFlags::SolidColor);
    GameObject& canvas = AddCanvas("canvas", &camera);
    AddImage("before", canvas, {0, 0}, {kSize, kSize}, {0, 1, 0, 1});
    GameObject& holder = AddRect("holder", canvas, {128, 128}, {0, 0});
    AddModel("model", holder, 80.0f);
    AddImage("after", canvas, {148, 108}, {40, 40}, {1, 1, 0, 1});

    const PixelImage image = Render("model_in_tree_order");
    const InkBox model = FindInk(image, Reddish);
    ASSERT_FALSE(model.empty());
    // 80 canvas units square about the holder's pivot, (128, 128), which is y 127 from the top.
    EXPECT_NEAR(model.centreX(), 128.0f, 2.0f);
    EXPECT_NEAR(model.width(), 80, 3);
    EXPECT_TRUE(Near(image.At(5, 5), kGreen, 2));
    EXPECT_TRUE(Reddish(image.At(110, 127)));
    EXPECT_TRUE(Near(image.At(160, 127), kYellow, 2));
    EXPECT_TRUE(Near(image.At(185, 127), kYellow, 2));

    // It moves with its object.
    holder.GetComponent<RectTransform>()->anchoredPosition = {60, 60};
    const InkBox moved = FindInk(Render("model_in_tree_order_moved"), Reddish);
    ASSERT_FALSE(moved.empty());
    EXPECT_NEAR(moved.centreX(), 60.0f, 2.0f);
    EXPECT_NEAR((moved.top + moved.bottom) * 0.5f, 255.0f - 60.0f, 2.0f);
}

TEST_F(UiModelRendering, ACanvasWithNoCameraShowsItsModelsHeadOnInScreenPixels) {
    AddCamera("scene camera", 0.0f, CameraClearFlags::SolidColor);
    GameObject& canvas = AddCanvas("overlay", nullptr);
    AddImage("before", canvas, {0, 0}, {kSize, kSize}, {0, 1, 0, 1});
    GameObject& holder = AddRect("holder", canvas, {100, 140}, {0, 0});
    AddModel("model", holder, 80.0f);

    const PixelImage image = Render("model_on_overlay_canvas");
    const InkBox model = FindInk(image, Reddish);
    ASSERT_FALSE(model.empty());
    EXPECT_EQ(model.left, 60);
    EXPECT_EQ(model.right, 139);
    EXPECT_EQ(model.top, 255 - 179);
    EXPECT_EQ(model.bottom, 255 - 100);
    EXPECT_TRUE(Near(image.At(5, 5), kGreen, 2));
}

TEST_F(UiModelRendering, AListsRowModelsAreCutByItsMask) {
    Camera& camera = AddCamera("page camera", 0.0f, CameraClearFlags::SolidColor);
    GameObject& canvas = AddCanvas("canvas", &camera);
    // A sideways list: the viewport from x 48 to 208, four rows of 80 in a content 320 wide.
    GameObject& viewport = AddRect("viewport", canvas, {48, 64}, {160, 128});
    viewport.AddComponent<RectMask>();
    GameObject& content = AddRect("content", viewport, {0, 0}, {320, 128});
    ScrollRect& list = viewport.AddComponent<ScrollRect>();
    list.horizontal = true;
    list.vertical = false;
    list.content = Ref<RectTransform>(content.GetComponent<RectTransform>());
    for (int i = 0; i < 4; ++i) {
        GameObject& row = AddRect(("row" + std::to_string(i)).c_str(), content, {80.0f * static_cast<float>(i), 0}, {80, 128});
        AddImage("background", row, {4, 4}, {72, 120}, {0, 0, 1, 1});
        GameObject& centre = AddRect("centre", row, {40, 64}, {0, 0});
        AddModel("model", centre, 60.0f);
    }
    // Scrolled by 40: row 0 reaches out past the left edge, row 2 past the right one.
    list.SetHorizontalNormalizedPosition(0.25f);
    ASSERT_NEAR(content.GetComponent<RectTransform>()->anchoredPosition.x, -40.0f, 0.01f);

    const PixelImage image = Render("list_row_models_masked");
    const int middle = 255 - 128;
    const InkBox models = FindInk(image, Reddish);
    ASSERT_FALSE(models.empty());
    EXPECT_EQ(models.left, 48);
    EXPECT_EQ(models.right, 207);
    // Row 0's model spans 18..78 and row 2's 178..238: both cut at the mask's edges.
    EXPECT_TRUE(Reddish(image.At(50, middle)));
    EXPECT_TRUE(Near(image.At(46, middle), kBlack, 2));
    EXPECT_TRUE(Reddish(image.At(205, middle)));
    EXPECT_TRUE(Near(image.At(210, middle), kBlack, 2));
    // Row 3 lies wholly outside: nothing of it shows, backgrounds included.
    EXPECT_TRUE(Near(image.At(250, middle), kBlack, 2));
    // Between two models, a row's background.
    EXPECT_TRUE(Near(image.At(94, middle), kBlue, 2));
}

}  // namespace
}  // namespace qv::test
