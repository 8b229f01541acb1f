// The UI pass of a menu page at 720 x 1280 under a private Xvfb with Mesa's software renderer: 200
// widgets (150 images: a backdrop, panels, sprite icons, radial fills, a masked list of rows; and
// 50 texts of three lines each) and one model view (a hero of eight boxes in a row of the page,
// drawn at its place in the tree through the page's camera). Each frame is the scene renderer's
// whole draw, ended by reading one pixel back so that the software renderer finishes inside the
// measured time; no swap. /0 draws the page's camera alone (its clear), /1 the camera and the page:
// the difference is the UI pass's share of the frame. Counters: the canvases' quad draw calls and
// the pixels their quads cover (the fill work), as the renderer counts them in the last frame.
#include "bench/BenchWindow.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/GlSceneRenderer.h"
#include "engine/render/gl/GlWindow.h"
#include "engine/render/gl/PixelImage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>

namespace {

constexpr int kImages = 150;
constexpr int kTexts = 50;
constexpr int kListRows = 12;

engine::RectTransform& AddWidget(engine::World& world, const std::string& name, engine::Transform& parent, glm::vec2 centre,
                                 glm::vec2 size) {
    engine::GameObject& widget = world.CreateObject(name, &parent);
    auto& rect = widget.AddComponent<engine::RectTransform>();
    rect.anchoredPosition = centre;
    rect.sizeDelta = size;
    return rect;
}

engine::Image& AddImage(engine::World& world, engine::Transform& parent, glm::vec2 centre, glm::vec2 size, glm::vec4 colour) {
    engine::Image& image = AddWidget(world, "image", parent, centre, size).gameObject().AddComponent<engine::Image>();
    image.color = colour;
    return image;
}

// A hero standing in a row: body, head, arms, legs and a board, in canvas units.
void AddHero(engine::World& world, engine::Transform& row) {
    engine::GameObject& hero = world.CreateObject("hero", &row);
    hero.transform().SetLocalScale(glm::vec3(60.0f));
    hero.transform().SetLocalRotation(glm::quat(glm::vec3(0.0f, glm::radians(160.0f), 0.0f)));
    struct Part {
        glm::vec3 at, size, colour;
    };
    const std::array<Part, 8> parts{{{{0, 0.2f, 0}, {0.5f, 0.7f, 0.3f}, {0.2f, 0.4f, 0.9f}},
                                     {{0, 0.75f, 0}, {0.35f, 0.35f, 0.35f}, {0.95f, 0.8f, 0.6f}},
                                     {{-0.35f, 0.25f, 0}, {0.15f, 0.6f, 0.15f}, {0.2f, 0.4f, 0.9f}},
                                     {{0.35f, 0.25f, 0}, {0.15f, 0.6f, 0.15f}, {0.2f, 0.4f, 0.9f}},
                                     {{-0.13f, -0.5f, 0}, {0.18f, 0.7f, 0.2f}, {0.2f, 0.2f, 0.25f}},
                                     {{0.13f, -0.5f, 0}, {0.18f, 0.7f, 0.2f}, {0.2f, 0.2f, 0.25f}},
                                     {{0, 1.0f, 0}, {0.4f, 0.12f, 0.4f}, {0.8f, 0.2f, 0.15f}},
                                     {{0, -0.9f, 0}, {0.5f, 0.08f, 1.4f}, {0.95f, 0.75f, 0.15f}}}};
    for (const Part& p : parts) {
        engine::GameObject& piece = world.CreateObject("part", &hero.transform());
        piece.transform().SetLocalPosition(p.at);
        engine::MeshRenderer& r = piece.AddComponent<engine::MeshRenderer>();
        r.mesh = engine::Mesh::Box(p.size);
        r.material().color = glm::vec4(p.colour, 1.0f);
    }
}

void BuildPage(engine::World& world, engine::Camera& camera) {
    engine::GameObject& root = world.CreateObject("Page");
    root.AddComponent<engine::RectTransform>();
    engine::Canvas& canvas = root.AddComponent<engine::Canvas>();
    canvas.camera = engine::Ref<engine::ViewSource>(&camera);
    engine::Transform& page = root.transform();
    int images = 0;
    AddImage(world, page, {0, 0}, {720, 1280}, {0.12f, 0.16f, 0.3f, 1.0f});
    ++images;
    // The top bar and the preview panel with the hero.
    engine::RectTransform& preview = AddWidget(world, "preview", page, {0, 300}, {660, 460});
    preview.gameObject().AddComponent<engine::Image>().color = {0.2f, 0.25f, 0.45f, 1.0f};
    ++images;
    AddHero(world, AddWidget(world, "stand", preview.transform(), {0, -40}, {0, 0}).transform());
    // A masked list of rows, each a panel with an icon and a badge.
    engine::RectTransform& list = AddWidget(world, "list", page, {0, -180}, {700, 300});
    list.gameObject().AddComponent<engine::RectMask>();
    list.gameObject().AddComponent<engine::Image>().color = {0.1f, 0.1f, 0.15f, 0.8f};
    ++images;
    const std::array<const char*, 3> icons{"icon_coin", "icon_key", "icon_hoverboard"};
    for (int r = 0; r < kListRows; ++r) {
        const float x = -300.0f + static_cast<float>(r) * 130.0f;
        engine::RectTransform& row = AddWidget(world, "row", list.transform(), {x, 0}, {120, 280});
        row.gameObject().AddComponent<engine::Image>().color = {0.3f, 0.35f, 0.6f, 1.0f};
        AddImage(world, row.transform(), {0, 40}, {96, 96}, glm::vec4(1.0f)).sprite =
            engine::Sprite::Named(icons[static_cast<std::size_t>(r) % icons.size()]);
        AddImage(world, row.transform(), {40, 120}, {24, 24}, {1.0f, 0.2f, 0.2f, 1.0f});
        images += 3;
    }
    // Icons, buttons and fills over the rest of the page.
    for (int i = 0; images < kImages; ++i, ++images) {
        const glm::vec2 at(-315.0f + static_cast<float>(i % 10) * 70.0f, -600.0f + static_cast<float>(i / 10) * 105.0f);
        engine::Image& image = AddImage(world, page, at, {56, 56}, glm::vec4(1.0f));
        image.sprite = engine::Sprite::Named(icons[static_cast<std::size_t>(i) % icons.size()]);
        if (i % 7 == 0) {
            image.type = engine::Image::Type::Filled;
            image.fillMethod = engine::Image::FillMethod::Radial360;
            image.SetFillAmount(0.4f);
        }
    }
    for (int i = 0; i < kTexts; ++i) {
        const glm::vec2 at(-180.0f + static_cast<float>(i % 2) * 360.0f, 600.0f - static_cast<float>(i / 2) * 50.0f);
        engine::Text& text = AddWidget(world, "text", page, at, {340, 90}).gameObject().AddComponent<engine::Text>();
        text.text = "Mission " + std::to_string(i + 1) + ": collect <color=#FFD700>" + std::to_string(50 * (i + 1)) +
                    "</color> coins\nin a single run without\ncrashing into a train";
        text.fontSize = 22;
        text.shadow = i % 3 == 0;
    }
}

void UiPassOfAMenuPage(benchmark::State& state) {
    const bool withPage = state.range(0) != 0;
    engine::World world;
    const auto stand = qv::bench::BenchWindow::Open(state, world);
    if (!stand) return;
    engine::gl::GlSceneRenderer* const renderer = stand->renderer.get();
    engine::Camera& camera = world.CreateObject("PageCamera").AddComponent<engine::Camera>();
    camera.clearFlags = engine::CameraClearFlags::SolidColor;
    camera.backgroundColor = {0.0f, 0.0f, 0.0f, 1.0f};
    if (withPage) BuildPage(world, camera);

    // The first frame rasterises the texts; the measured ones find them cached.
    renderer->Draw(world);
    for (auto _ : state) {
        renderer->Draw(world);
        benchmark::DoNotOptimize(engine::gl::PixelImage::ReadFramebuffer(0, 0, 1, 1));
    }
    state.counters["widgets"] = withPage ? kImages + kTexts : 0;
    state.counters["modelCalls"] = renderer->lastUiModelDrawCalls();
    state.counters["quadCalls"] = static_cast<double>(renderer->lastUiQuadCalls());
    state.counters["uiPixels"] = static_cast<double>(renderer->lastUiPixelsCovered());
}
BENCHMARK(UiPassOfAMenuPage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
