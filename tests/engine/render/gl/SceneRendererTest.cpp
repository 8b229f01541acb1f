// The GL scene renderer on built scenes: cameras with culling masks, the curved-world bend, the UI
// pass (fills, masks, sprites, pictures, texts) and the freeze overlay, read back as pixels.
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/CurvedWorldController.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/gl/GlSceneRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FreezeOverlay.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/gl/GlSceneTestWindow.h"

#include <stb_image.h>

using namespace engine;
using namespace engine::gl;

namespace qv::test {
namespace {

bool Reddish(glm::u8vec4 p) { return p.r > 120 && p.g < 60 && p.b < 60; }
bool Yellowish(glm::u8vec4 p) { return p.r > 120 && p.g > 120 && p.b < 60; }

class SceneRendering : public GlSceneTestWindow {
protected:
    Camera& AddCamera(const char* name, ViewportRect rect, glm::vec4 background) {
        Camera& camera = world.CreateObject(name).AddComponent<Camera>();
        camera.clearFlags = CameraClearFlags::SolidColor;
        camera.backgroundColor = background;
        camera.rect = rect;
        return camera;
    }
    GameObject& AddBox(const char* name, glm::vec3 position, glm::vec4 colour, float size = 2.0f) {
        GameObject& box = world.CreateObject(name);
        box.transform().SetPosition(position);
        MeshRenderer& r = box.AddComponent<MeshRenderer>();
        r.mesh = Mesh::Box(glm::vec3(size));
        r.material().color = colour;
        return box;
    }
    // A canvas whose units are the test window's pixels.
    GameObject& AddCanvas() {
        GameObject& root = world.CreateObject("Canvas");
        root.AddComponent<RectTransform>();
        root.AddComponent<Canvas>().referenceResolution = {kSize, kSize};
        return root;
    }
    // A rectangle of `size` pixels whose bottom-left corner is `at`, inside `parent`.
    static GameObject& AddRect(World& world, const char* name, GameObject& parent, glm::vec2 at, glm::vec2 size,
                               glm::vec2 parentMin = {0, 0}) {
        GameObject& object = world.CreateObject(name, &parent.transform());
        RectTransform& rect = object.AddComponent<RectTransform>();
        rect.anchorMin = rect.anchorMax = {0, 0};
        rect.pivot = {0, 0};
        rect.anchoredPosition = at - parentMin;
        rect.sizeDelta = size;
        return object;
    }
    PixelImage Render() {
        renderer->Draw(world);
        return Read();
    }

};

TEST_F(SceneRendering, EachCameraDrawsTheLayersItsMaskTakesIntoItsOwnRectangle) {
    const int leftLayer = world.layers().Ensure("LeftOnly");
    const int rightLayer = world.layers().Ensure("RightOnly");
    // Both boxes stand 10 units straight ahead of both cameras; only the masks tell them apart.
    AddBox("red", {0, 0, 10}, {1, 0, 0, 1}).SetLayer(leftLayer);
    AddBox("yellow", {0, 0, 10}, {1, 1, 0, 1}).SetLayer(rightLayer);
    Camera& left = AddCamera("left", {0.0f, 0.0f, 0.5f, 1.0f}, {0, 0, 1, 1});
    left.cullingMask = LayerMask::OfLayer(leftLayer);
    Camera& right = AddCamera("right", {0.5f, 0.0f, 0.5f, 1.0f}, {0, 1, 0, 1});
    right.cullingMask = LayerMask::OfLayer(rightLayer);
    right.depth = 1.0f;

    const PixelImage image = Render();
    const InkBox red = FindInk(image, Reddish);
    const InkBox yellow = FindInk(image, Yellowish);
    ASSERT_FALSE(red.empty());
    ASSERT_FALSE(yellow.empty());
    EXPECT_LT(red.right, kSize / 2);
    EXPECT_GE(yellow.left, kSize / 2);
    // Each box is centred in its camera's half: 64 and 192.
    EXPECT_NEAR(red.centreX(), 64.0f, 2.0f);
    EXPECT_NEAR(yellow.centreX(), 192.0f, 2.0f);
    EXPECT_TRUE(Near(image.At(2, 2), {0, 0, 255, 255}, 2));
    EXPECT_TRUE(Near(image.At(kSize - 3, 2), {0, 255, 0, 255}, 2));
    // The face toward the cameras is lit, not the inside of the far face: the sun travels along
    // (-0.3, -1, 0.5) / 1.158, so the near face (normal -z) takes 0.5 / 1.158 = 0.432 of it;
    // 0.35 ambient + 0.8 * 0.432 = 0.695 of full red is 177.
    EXPECT_NEAR(image.At(64, 128).r, 177, 4);
}

TEST_F(SceneRendering, ADepthOnlyCameraDrawsOverTheCameraBelowIt) {
    const int modelLayer = world.layers().Ensure("Model");
    AddBox("red", {0, 0, 10}, {1, 0, 0, 1}, 6.0f);
    AddBox("yellow", {0, 0, 10}, {1, 1, 0, 1}, 1.0f).SetLayer(modelLayer);
    Camera& main = AddCamera("main", {}, {0, 0, 1, 1});
    main.cullingMask = ~LayerMask::OfLayer(modelLayer);
    // A model camera over the whole view keeps the picture below and draws its layer on top,
    // though the small box stands inside the large one.
    Camera& model = AddCamera("model", {}, {0, 0, 0, 1});
    model.clearFlags = CameraClearFlags::DepthOnly;
    model.cullingMask = LayerMask::OfLayer(modelLayer);
    model.depth = 2.0f;

    const PixelImage image = Render();
    EXPECT_TRUE(Yellowish(image.At(128, 128)));
    EXPECT_TRUE(Reddish(image.At(128, 128 - 50)));
    EXPECT_TRUE(Near(image.At(2, 2), {0, 0, 255, 255}, 2));
}

TEST_F(SceneRendering, BendXMinusOneCarriesAFarBoxLeftOnlyWhileTheControllerIsOn) {
    AddCamera("main", {}, {0, 0, 0, 1});
    AddBox("far", {0, 0, 120}, {1, 1, 1, 1}, 8.0f);
    CurvedWorldController& curve = world.CreateObject("curve").AddComponent<CurvedWorldController>();
    const auto centre = [&] {
        const InkBox ink = FindInkOn(Render(), {0, 0, 0, 255}, 20);
        EXPECT_FALSE(ink.empty());
        return ink.centreX();
    };
    // 120 units ahead, bend 1 moves the box 0.001 * 120^2 = 14.4 units, 14.4 / (120 * tan 30°)
    // = 0.208 of the half-width: 26.6 of the 128 pixels.
    curve.SetBend({-1.0f, 0.0f, 0.0f, 0.0f});
    const float bent = centre();
    curve.SetBend({});
    const float straight = centre();
    curve.SetBend({-1.0f, 0.0f, 0.0f, 0.0f});
    curve.SetEnabled(false);
    const float off = centre();

    EXPECT_NEAR(straight, 127.5f, 1.0f);
    EXPECT_LE(bent, straight - 20.0f);
    EXPECT_GE(bent, straight - 30.0f);
    EXPECT_NEAR(off, straight, 1.0f);
}

TEST_F(SceneRendering, ALightmapReplacesTheSunAndAMissingOneFallsBackToIt) {
    AddCamera("main", {}, {0, 0, 0, 1});
    GameObject& wall = world.CreateObject("wall");
    wall.transform().SetPosition({0, 0, 5});
    MeshRenderer& r = wall.AddComponent<MeshRenderer>();
    r.mesh = Mesh::Quad(glm::vec2(4.0f));
    r.lightmapIndex = 0;
    // Scale 0 reads one texel everywhere: u 0.25 and v 0.5 are pixel (32, 64) of the 128-pixel icon.
    r.lightmapScaleOffset = {0.0f, 0.0f, 0.25f, 0.5f};
    RenderSettings& settings = RenderSettings::Of(world);
    settings.ambientLight = glm::vec4(0.35f);
    settings.lightmaps = {{"icon_coin", "", ""}};

    int width = 0, height = 0, channels = 0;
    const std::string file = std::string(QV_GENERATED_DIR) + "/sprites/icon_coin.png";
    stbi_uc* png = stbi_load(file.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(png, nullptr) << file;
    const stbi_uc* texel = png + (64 * width + 32) * 4;
    const glm::u8vec4 baked{texel[0], texel[1], texel[2], 255};
    stbi_image_free(png);
    EXPECT_TRUE(Near(Render().At(128, 128), baked, 4));

    log::Capture capture;
    settings.lightmaps = {{"no_such_lightmap", "", ""}};
    // Lit by the sun instead: 0.35 ambient + 0.8 * 0.432 = 0.695 of white, 177.
    EXPECT_TRUE(Near(Render().At(128, 128), {177, 177, 177, 255}, 4));
    EXPECT_TRUE(capture.Contains("no_such_lightmap"));
}

TEST_F(SceneRendering, AHalfFilledImageIsCutByItsMask) {
    GameObject& canvas = AddCanvas();
    // The mask is a band from y 78 to 178 across the window; the image a 200-pixel square from
    // (28, 28), filled from the left by half: red from x 28 to 128, shown only inside the band.
    GameObject& mask = AddRect(world, "mask", canvas, {0, 78}, {kSize, 100});
    mask.AddComponent<RectMask>();
    GameObject& bar = AddRect(world, "bar", mask, {28, 28}, {200, 200}, {0, 78});
    Image& image = bar.AddComponent<Image>();
    image.color = {1, 0, 0, 1};
    image.type = Image::Type::Filled;
    image.fillMethod = Image::FillMethod::Horizontal;
    image.SetFillAmount(0.5f);

    const InkBox red = FindInk(Render(), Reddish);
    // Rows counted from the top: the band's 178 and 78 are rows 78 and 177.
    EXPECT_NEAR(red.left, 28, 1);
    EXPECT_NEAR(red.right, 127, 1);
    EXPECT_NEAR(red.top, kSize - 178, 1);
    EXPECT_NEAR(red.bottom, kSize - 78 - 1, 1);
}

TEST_F(SceneRendering, ATurnedBarDrawsTurnedAndAFadedGroupDrawsItsChildrenFaded) {
    AddCamera("black", {0.0f, 0.0f, 1.0f, 1.0f}, {0, 0, 0, 1});
    GameObject& canvas = AddCanvas();
    // A red bar 160 x 20 centred at (64, 128), turned a quarter: it stands from y 48 to 208, x 54 to 74.
    GameObject& bar = AddRect(world, "bar", canvas, {0, 0}, {160, 20});
    bar.GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
    bar.transform().SetLocalPosition({64 - 128, 0, 0});  // the canvas's pivot is its centre
    bar.transform().SetLocalEulerAngles({0, 0, 90});
    bar.AddComponent<Image>().color = {1, 0, 0, 1};
    // A green square inside a group at half alpha, on the black the camera clears to.
    GameObject& dialog = AddRect(world, "dialog", canvas, {150, 100}, {60, 60});
    dialog.AddComponent<CanvasGroup>().alpha = 0.5f;
    AddRect(world, "square", dialog, {0, 0}, {60, 60}).AddComponent<Image>().color = {0, 1, 0, 1};

    const PixelImage image = Render();
    const InkBox red = FindInk(image, Reddish);
    EXPECT_NEAR(red.left, 54, 1);
    EXPECT_NEAR(red.right, 73, 1);
    EXPECT_NEAR(red.top, kSize - 208, 1);
    EXPECT_NEAR(red.bottom, kSize - 48 - 1, 1);
    const glm::u8vec4 green = image.At(180, kSize - 130);
    EXPECT_NEAR(green.g, 128, 8);
    EXPECT_LT(green.r, 20);
}

TEST_F(SceneRendering, SpritesShowTheirGeneratedPictureAndPicturesKeepTheirRowsUpright) {
    GameObject& canvas = AddCanvas();
    // The generated coin icon at its own size (128 pixels) in the top-left corner.
    AddRect(world, "icon", canvas, {0, kSize - 128}, {128, 128}).AddComponent<Image>().sprite = Sprite::Named("icon_coin");
    // A 2 x 2 picture (rows from the top: red, green / blue, white) stretched over 100 pixels.
    auto picture = std::make_shared<Picture>();
    picture->width = picture->height = 2;
    picture->rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    Image& shown = AddRect(world, "picture", canvas, {140, 20}, {100, 100}).AddComponent<Image>();
    shown.sprite = Sprite::FromPicture(picture, Rect{{0, 0}, {2, 2}});

    const PixelImage image = Render();
    int width = 0, height = 0, channels = 0;
    const std::string file = std::string(QV_GENERATED_DIR) + "/sprites/icon_coin.png";
    stbi_uc* png = stbi_load(file.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(png, nullptr) << file;
    ASSERT_EQ(width, 128);
    int compared = 0, matching = 0;
    for (int y = 0; y < height; y += 3) {
        for (int x = 0; x < width; x += 3) {
            const stbi_uc* p = png + (y * width + x) * 4;
            if (p[3] != 255) continue;  // edges are blended with the black background
            ++compared;
            if (Near(image.At(x, y), {p[0], p[1], p[2], 255}, 12)) ++matching;
        }
    }
    stbi_image_free(png);
    ASSERT_GT(compared, 500);
    // Linear filtering may soften the odd pixel at a glyph's edge, no more.
    EXPECT_GE(matching, compared * 95 / 100);

    // The picture's quadrants, sampled at their centres (top rows first in the read-back).
    const int top = kSize - 120 + 25, bottom = kSize - 120 + 75;
    EXPECT_TRUE(Near(image.At(165, top), {255, 0, 0, 255}, 10));
    EXPECT_TRUE(Near(image.At(215, top), {0, 255, 0, 255}, 10));
    EXPECT_TRUE(Near(image.At(165, bottom), {0, 0, 255, 255}, 10));
    EXPECT_TRUE(Near(image.At(215, bottom), {255, 255, 255, 255}, 10));
}

struct TextCase {
    const char* text;
    const char* font;
    bool (*ink)(glm::u8vec4);
};

bool Whitish(glm::u8vec4 p) { return p.r > 150 && p.g > 150 && p.b > 150; }

TEST_F(SceneRendering, TextsDrawInTheirFontChainAndColourTags) {
    const std::vector<TextCase> cases = {
        {"Hello", "latin", Whitish},
        {"<color=#FF0000>Red</color>", "latin", Reddish},
        {"中文", "cjk-sc", Whitish},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.text);
        World fresh;
        fresh.screen() = world.screen();
        GameObject& root = fresh.CreateObject("Canvas");
        root.AddComponent<RectTransform>();
        root.AddComponent<Canvas>().referenceResolution = {kSize, kSize};
        Text& text = AddRect(fresh, "label", root, {20, 100}, {216, 56}).AddComponent<Text>();
        text.text = c.text;
        text.font = Font{c.font};
        text.fontSize = 40;
        renderer->Draw(fresh);
        const InkBox ink = FindInk(Read(), c.ink);
        ASSERT_FALSE(ink.empty());
        // Inside the label's box: x 20 to 236, rows 100 to 156 from the top.
        EXPECT_GE(ink.left, 20);
        EXPECT_LE(ink.right, 236);
        EXPECT_GE(ink.top, kSize - 156);
        EXPECT_LE(ink.bottom, kSize - 100);
        // Centred by the default alignment.
        EXPECT_NEAR(ink.centreX(), 128.0f, 6.0f);
    }
}

TEST_F(SceneRendering, TheTextSizeIsTheFontSizeTimesTheCanvasScale) {
    GameObject& root = AddCanvas();
    // A 1280-high reference on the 256-pixel window: 0.2 pixels per unit, so size 100 is 20 pixels.
    root.GetComponent<Canvas>()->referenceResolution = {720, 1280};
    Text& text = AddRect(world, "label", root, {0, 0}, {100, 100}).AddComponent<Text>();
    text.fontSize = 100;
    EXPECT_EQ(UiPass::RequestFor(text).pixelSize, 20);
    EXPECT_EQ(UiPass::RequestFor(text).chain, "latin");
}

TEST_F(SceneRendering, TheOverlayDimsTheFrozenFrameAndShowsItsButton) {
    AddCamera("main", {}, {1, 1, 1, 1});
    FreezeOverlay& overlay = FreezeOverlay::Of(world);
    ASSERT_TRUE(overlay.Show("Watching", "Skip"));
    const PixelImage image = Render();
    const Rect button = overlay.SkipButtonRect();
    const glm::vec2 centre = button.center();
    EXPECT_TRUE(Near(image.At(static_cast<int>(centre.x) - 40, kSize - 1 - static_cast<int>(centre.y)), {242, 191, 38, 255}, 6));
    // White under 72 % black: 255 * 0.28 = 71.
    EXPECT_TRUE(Near(image.At(2, 2), {71, 71, 71, 255}, 4));
    overlay.Close();
    EXPECT_TRUE(Near(Render().At(2, 2), {255, 255, 255, 255}, 2));
}

TEST_F(SceneRendering, AMeshBehindASeeThroughTexelShowsThroughItWhateverTheSceneOrder) {
    AddCamera("main", {}, {0, 0, 1, 1});
    // The coin sprite is a disc: its corners are see-through. The coin comes first in the scene,
    // the red box behind it second.
    GameObject& coin = world.CreateObject("coin");
    coin.transform().SetPosition({0, 0, 5});
    MeshRenderer& r = coin.AddComponent<MeshRenderer>();
    r.mesh = Mesh::Quad(glm::vec2(4.0f));
    r.material().textureName = "icon_coin";
    AddBox("red", {0, 0, 10}, {1, 0, 0, 1}, 6.0f);
    // 5 ahead the coin spans 2 / (5 * tan 30°) of the 128-pixel half-width: pixels 40 to 216;
    // the box's face, 7 ahead, 33 to 223. Pixel (44, 44) is a corner of the coin over the box.
    EXPECT_TRUE(Reddish(Render().At(44, 44)));
    // Drawn in scene order, the coin's corner hid the box behind it and the background showed.
    renderer->SetGrouping(false);
    EXPECT_TRUE(Near(Render().At(44, 44), {0, 0, 255, 255}, 2));
}

// A run-like scene drawn grouped and culled, and drawn plainly (one call per renderer in scene
// order, nothing culled): the pictures must match. The scene has what the grouping and the
// culling treat apart: shared meshes under several materials, a textured mesh whose sprite has
// see-through edges, a mesh with see-through vertex colours, see-through materials, a lightmap,
// meshes behind the camera, off the sides, past the fog's end and past the far plane, all under
// fog and a bend.
TEST_F(SceneRendering, GroupingAndCullingLeaveThePictureAsThePlainPathDrawsIt) {
    Camera& camera = AddCamera("main", {}, {0.6f, 0.8f, 0.95f, 1.0f});
    camera.farClipPlane = 90.0f;
    camera.transform().SetPosition({0, 3, 0});
    camera.transform().SetRotation(glm::quat(glm::vec3(glm::radians(8.0f), 0.0f, 0.0f)));
    RenderSettings& settings = RenderSettings::Of(world);
    settings.fog = {true, {0.6f, 0.8f, 0.95f, 1.0f}, 15.0f, 60.0f};
    settings.lightmaps = {{"icon_key", "", ""}};
    world.CreateObject("curve").AddComponent<CurvedWorldController>().SetBend({6.0f, 0.4f, 0.0f, 10.0f});

    const auto box = Mesh::Box(glm::vec3(1.6f));
    const auto pillar = Mesh::Cylinder(0.5f, 3.0f, 12);
    auto ball = Mesh::Sphere(0.8f, 12, 8);
    ball->SetVertexColor({1.0f, 1.0f, 1.0f, 0.6f});
    std::vector<std::shared_ptr<Material>> materials;
    for (const glm::vec4 colour : {glm::vec4(0.8f, 0.2f, 0.1f, 1), glm::vec4(0.2f, 0.5f, 0.9f, 1), glm::vec4(0.3f, 0.7f, 0.3f, 1),
                                   glm::vec4(0.9f, 0.9f, 0.2f, 0.5f), glm::vec4(0.9f, 0.3f, 0.9f, 0.35f)}) {
        materials.push_back(std::make_shared<Material>());
        materials.back()->color = colour;
    }
    auto textured = std::make_shared<Material>();
    textured->textureName = "icon_coin";
    const auto add = [&](const std::shared_ptr<const Mesh>& mesh, const std::shared_ptr<Material>& material, glm::vec3 at) {
        GameObject& object = world.CreateObject("piece");
        object.transform().SetPosition(at);
        object.transform().SetRotation(glm::quat(glm::vec3(0.0f, at.z * 0.05f, 0.0f)));
        MeshRenderer& r = object.AddComponent<MeshRenderer>();
        r.mesh = mesh;
        r.SetSharedMaterial(material);
        return std::ref(r);
    };
    // Rows from behind the camera to past the far plane, the lanes spread past the view's sides.
    // The strong bend carries the right of the far rows out of view and brings in some of their
    // left: 55 units ahead the view reaches 55 * tan 30° = 32 units to a side, and the bend shifts
    // by 0.006 * 55^2 = 18.
    std::vector<glm::vec3> partlySeeThrough;
    for (int row = -2; row < 30; ++row) {
        for (int lane = -6; lane <= 6; ++lane) {
            const glm::vec3 at(static_cast<float>(lane) * 6.5f, static_cast<float>((row + lane) % 3) * 0.7f - 1.0f,
                               static_cast<float>(row) * 3.7f + 0.3f * static_cast<float>(lane));
            const std::size_t pick = static_cast<std::size_t>(row * 13 + lane + 40);
            if (pick % 7 == 0) {
                add(pillar, materials[pick % 3], at);
            } else if (pick % 11 == 0 || pick % 13 == 0) {
                partlySeeThrough.push_back(at);
            } else if (pick % 17 == 0) {
                add(box, materials[3 + pick % 2], at + glm::vec3(0.0f, 1.5f, 0.0f));
            } else {
                add(box, materials[pick % 3], at);
            }
        }
    }
    MeshRenderer& baked = add(box, materials[1], {1.0f, -0.5f, 6.0f});
    baked.lightmapIndex = 0;
    baked.lightmapScaleOffset = {0.5f, 0.5f, 0.25f, 0.25f};
    add(box, materials[4], {-0.5f, 0.5f, 4.5f});

    // What shows through the see-through pixels of an opaque material depends on what was drawn
    // before; after everything fully opaque in scene order, both paths draw them over the same.
    for (std::size_t i = 0; i < partlySeeThrough.size(); ++i) {
        add(box, textured, partlySeeThrough[i]);
        if (i % 2 == 0) add(ball, materials[i % 3], partlySeeThrough[i] + glm::vec3(0.0f, 1.6f, 0.0f));
    }

    renderer->SetGrouping(false);
    const PixelImage plain = Render();
    const int plainCalls = renderer->lastMeshDrawCalls();
    renderer->SetGrouping(true);
    const PixelImage grouped = Render();

    // Both paths run the same shader on the same values: the pictures are equal to the bit.
    ASSERT_EQ(plain.rgba.size(), grouped.rgba.size());
    int differing = 0;
    for (std::size_t i = 0; i < plain.rgba.size(); ++i) differing += plain.rgba[i] != grouped.rgba[i] ? 1 : 0;
    EXPECT_EQ(differing, 0);
    // The picture is not empty: much of it is not the sky.
    EXPECT_GT(FindInkOn(grouped, {153, 204, 242, 255}, 8).count, kSize * kSize / 4);
    EXPECT_GT(renderer->lastMeshesCulled(), 100);
    EXPECT_LT(renderer->lastMeshDrawCalls() * 4, plainCalls);
}

}  // namespace
}  // namespace qv::test
