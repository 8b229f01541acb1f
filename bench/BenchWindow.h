#pragma once
// The window benchmarks' stand: their own Xvfb, a 720 x 1280 GL window without vsync, a world
// the size of its drawable and the scene renderer with the game's fonts and generated sprites.
// Open() reports what failed through the benchmark's state and gives null then.

#include "engine/core/World.h"
#include "engine/render/gl/GlSceneRenderer.h"
#include "engine/render/gl/GlWindow.h"
#include "tests/engine/render/gl/XvfbServer.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace qv::bench {

struct BenchWindow {
    qv::test::XvfbServer xvfb;
    std::unique_ptr<engine::gl::GlWindow> window;
    std::unique_ptr<engine::gl::GlSceneRenderer> renderer;
    glm::ivec2 size{0};

    static std::unique_ptr<BenchWindow> Open(benchmark::State& state, engine::World& world) {
        auto stand = std::make_unique<BenchWindow>();
        std::string error;
        if (!stand->xvfb.Start(error)) return Skip(state, "no Xvfb for the window benchmark: " + error);
        stand->window = engine::gl::GlWindow::Open({}, error);
        if (!stand->window) return Skip(state, "the window does not open: " + error);
        stand->window->SetSwapInterval(0);
        stand->size = stand->window->DrawableSize();
        world.screen().width = stand->size.x;
        world.screen().height = stand->size.y;
        engine::gl::GlSceneRendererOptions options;
        options.fontsJson = std::filesystem::path(QV_SOURCE_DIR) / "assets" / "lang" / "fonts.json";
        options.spritesFolder = std::filesystem::path(QV_GENERATED_DIR) / "sprites";
        stand->renderer = engine::gl::GlSceneRenderer::Create(options, error);
        if (!stand->renderer) return Skip(state, "the scene renderer does not start: " + error);
        return stand;
    }

private:
    static std::unique_ptr<BenchWindow> Skip(benchmark::State& state, const std::string& why) {
        state.SkipWithError(why.c_str());
        return nullptr;
    }
};

}  // namespace qv::bench
