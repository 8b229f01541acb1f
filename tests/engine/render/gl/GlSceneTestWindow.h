#pragma once
// A drawing fixture with a world and the scene renderer over it (the game's font chains and
// generated sprites), the world's screen the window's size.

#include "tests/engine/render/gl/GlTestWindow.h"

#include "engine/core/World.h"
#include "engine/render/gl/GlSceneRenderer.h"

#include <filesystem>
#include <memory>
#include <string>

namespace qv::test {

class GlSceneTestWindow : public GlTestWindow {
protected:
    void SetUp() override {
        GlTestWindow::SetUp();
        if (HasFatalFailure()) return;
        world.screen().width = kSize;
        world.screen().height = kSize;
        engine::gl::GlSceneRendererOptions options;
        options.fontsJson = std::filesystem::path(QV_SOURCE_DIR) / "assets" / "lang" / "fonts.json";
        options.spritesFolder = std::filesystem::path(QV_GENERATED_DIR) / "sprites";
        std::string error;
        renderer = engine::gl::GlSceneRenderer::Create(options, error);
        ASSERT_TRUE(renderer) << error;
    }
    void TearDown() override {
        renderer.reset();
        GlTestWindow::TearDown();
    }

    engine::World world;
    std::unique_ptr<engine::gl::GlSceneRenderer> renderer;
};

}  // namespace qv::test
