// Frames per second of the window's drawing for a synthetic scene the size of a run: 60 track
// segments of 40 boxes, 300 pickups, and a HUD of 40 images and 20 texts, at 720 x 1280 under a
// private Xvfb with Mesa's software renderer, with fog and the curved-world bend on. Each frame is
// the scene renderer's whole draw (3D pass, UI pass) and a swap; reading one pixel back makes the
// software renderer finish the frame inside the measured time. Counters: the mesh pass's GL draw
// calls and the renderers it left out as unable to show (behind, beyond the far plane, off the
// sides once bent, or wholly fogged over a fog-coloured background).
#include "bench/BenchWindow.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/CurvedWorldController.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/gl/GlSceneRenderer.h"
#include "engine/render/gl/GlWindow.h"
#include "engine/render/gl/PixelImage.h"
#include "engine/render/gl/Viewport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>

namespace {

constexpr int kSegments = 60;
constexpr int kBoxesPerSegment = 40;
constexpr int kPickups = 300;
constexpr int kHudImages = 40;
constexpr int kHudTexts = 20;
constexpr float kSegmentLength = 30.0f;  // world units along the road

void BuildTrack(engine::World& world) {
    const auto box = engine::Mesh::Box();
    const std::array<glm::vec4, 4> colours{{{0.55f, 0.5f, 0.45f, 1}, {0.8f, 0.2f, 0.15f, 1}, {0.2f, 0.45f, 0.8f, 1}, {0.3f, 0.6f, 0.3f, 1}}};
    std::array<std::shared_ptr<engine::Material>, 4> materials;
    for (std::size_t i = 0; i < materials.size(); ++i) {
        materials[i] = std::make_shared<engine::Material>("m" + std::to_string(i));
        materials[i]->color = colours[i];
    }
    for (int s = 0; s < kSegments; ++s) {
        engine::GameObject& segment = world.CreateObject("segment" + std::to_string(s));
        segment.transform().SetPosition({0.0f, 0.0f, static_cast<float>(s) * kSegmentLength});
        for (int b = 0; b < kBoxesPerSegment; ++b) {
            engine::GameObject& piece = world.CreateObject("box", &segment.transform());
            // Rails, sleepers, obstacles and buildings: spread over the three lanes and the sides.
            const float x = static_cast<float>(b % 8 - 4) * 2.5f;
            const float z = static_cast<float>(b / 8) * (kSegmentLength / 5.0f);
            piece.transform().SetLocalPosition({x, (b % 3 == 0) ? 1.5f : 0.25f, z});
            piece.transform().SetLocalScale({2.0f, (b % 3 == 0) ? 3.0f : 0.5f, 4.0f});
            engine::MeshRenderer& r = piece.AddComponent<engine::MeshRenderer>();
            r.mesh = box;
            r.SetSharedMaterial(materials[static_cast<std::size_t>(b) % materials.size()]);
        }
    }
    const auto coin = engine::Mesh::Cylinder(0.5f, 0.1f, 16);
    auto gold = std::make_shared<engine::Material>("gold");
    gold->color = {1.0f, 0.8f, 0.1f, 1.0f};
    for (int p = 0; p < kPickups; ++p) {
        engine::GameObject& pickup = world.CreateObject("pickup");
        pickup.transform().SetPosition({static_cast<float>(p % 3 - 1) * 2.5f, 1.0f, 5.0f + static_cast<float>(p) * 3.0f});
        pickup.transform().SetRotation(glm::quat(glm::vec3(glm::radians(90.0f), 0.0f, 0.0f)));
        engine::MeshRenderer& r = pickup.AddComponent<engine::MeshRenderer>();
        r.mesh = coin;
        r.SetSharedMaterial(gold);
    }
}

void BuildHud(engine::World& world) {
    engine::GameObject& root = world.CreateObject("HUD");
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Canvas>();
    const std::array<const char*, 4> sprites{"icon_coin", "icon_key", "icon_hoverboard", "icon_coin"};
    for (int i = 0; i < kHudImages; ++i) {
        engine::GameObject& widget = world.CreateObject("image", &root.transform());
        auto& rect = widget.AddComponent<engine::RectTransform>();
        rect.sizeDelta = {64.0f, 64.0f};
        rect.anchoredPosition = {static_cast<float>(i % 8) * 80.0f - 280.0f, 560.0f - static_cast<float>(i / 8) * 80.0f};
        engine::Image& image = widget.AddComponent<engine::Image>();
        image.sprite = engine::Sprite::Named(sprites[static_cast<std::size_t>(i) % sprites.size()]);
        if (i % 5 == 0) {
            image.type = engine::Image::Type::Filled;
            image.fillMethod = engine::Image::FillMethod::Radial360;
            image.SetFillAmount(0.6f);
        }
    }
    for (int i = 0; i < kHudTexts; ++i) {
        engine::GameObject& label = world.CreateObject("text", &root.transform());
        auto& rect = label.AddComponent<engine::RectTransform>();
        rect.sizeDelta = {300.0f, 48.0f};
        rect.anchoredPosition = {static_cast<float>(i % 2) * 340.0f - 170.0f, 100.0f - static_cast<float>(i / 2) * 56.0f};
        engine::Text& text = label.AddComponent<engine::Text>();
        text.text = i % 4 == 0 ? "<color=#FFD700>" + std::to_string(1000 * i) + "</color> coins" : "Score " + std::to_string(12345 + i);
        text.fontSize = 36;
        text.shadow = i % 2 == 0;
    }
}

void WindowFrameOfARunSizedScene(benchmark::State& state) {
    engine::World world;
    const auto stand = qv::bench::BenchWindow::Open(state, world);
    if (!stand) return;
    engine::gl::GlWindow* const window = stand->window.get();
    engine::gl::GlSceneRenderer* const renderer = stand->renderer.get();
    const glm::ivec2 size = stand->size;

    engine::GameObject& cameraObject = world.CreateObject("Main Camera");
    cameraObject.transform().SetPosition({0.0f, 4.0f, -6.0f});
    cameraObject.transform().SetRotation(glm::quat(glm::vec3(glm::radians(12.0f), 0.0f, 0.0f)));
    engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
    camera.clearFlags = engine::CameraClearFlags::SolidColor;
    camera.backgroundColor = {0.6f, 0.8f, 0.95f, 1.0f};
    engine::RenderSettings& settings = engine::RenderSettings::Of(world);
    settings.fog.enabled = true;
    settings.fog.startDistance = 70.0f;
    settings.fog.endDistance = 250.0f;
    world.CreateObject("curve").AddComponent<engine::CurvedWorldController>().SetBend({-1.0f, 0.0f, 0.0f, 0.0f});
    BuildTrack(world);
    BuildHud(world);

    const engine::gl::Viewport whole{0, 0, size.x, size.y};
    for (auto _ : state) {
        whole.ClearColourAndDepth({0, 0, 0, 1});
        renderer->Draw(world);
        benchmark::DoNotOptimize(engine::gl::PixelImage::ReadFramebuffer(0, 0, 1, 1));
        window->Present();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["calls"] = renderer->lastMeshDrawCalls();
    state.counters["culled"] = renderer->lastMeshesCulled();
    state.counters["meshes"] = static_cast<double>(kSegments * kBoxesPerSegment + kPickups);
}
BENCHMARK(WindowFrameOfARunSizedScene)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
