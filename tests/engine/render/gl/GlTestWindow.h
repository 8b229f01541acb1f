#pragma once
// A fixture for drawing tests: its own Xvfb, a 256 x 256 GL window, the mesh and quad passes and
// the game's font chains. Each test draws into the back buffer and reads it back before any swap.

#include "engine/render/gl/FontLibrary.h"
#include "engine/render/gl/GlWindow.h"
#include "engine/render/gl/MeshPass.h"
#include "engine/render/gl/PixelImage.h"
#include "engine/render/gl/QuadPass.h"
#include "engine/render/gl/TextCache.h"
#include "engine/render/gl/Viewport.h"
#include "tests/engine/render/gl/XvfbServer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace qv::test {

class GlTestWindow : public ::testing::Test {
protected:
    static constexpr int kSize = 256;

    void SetUp() override;
    void TearDown() override;

    engine::gl::Viewport Whole() const { return {0, 0, kSize, kSize}; }
    engine::gl::PixelImage Read() const { return engine::gl::PixelImage::ReadFramebuffer(0, 0, kSize, kSize); }

    XvfbServer xvfb;
    std::unique_ptr<engine::gl::GlWindow> window;
    std::unique_ptr<engine::gl::MeshPass> meshPass;
    std::unique_ptr<engine::gl::QuadPass> quadPass;
    std::unique_ptr<engine::gl::FontLibrary> fonts;
    std::unique_ptr<engine::gl::TextCache> texts;
};

// Pixel helpers. Images are read top row first; `y` counts from the top.
struct InkBox {
    int left = -1, right = -1, top = -1, bottom = -1;
    int count = 0;
    bool empty() const { return count == 0; }
    float centreX() const { return (static_cast<float>(left) + static_cast<float>(right)) * 0.5f; }
    int width() const { return empty() ? 0 : right - left + 1; }
};
// The bounds of the pixels for which `ink` holds.
InkBox FindInk(const engine::gl::PixelImage& image, const std::function<bool(glm::u8vec4)>& ink);
// Any pixel that differs from `background` by more than `tolerance` in a channel.
InkBox FindInkOn(const engine::gl::PixelImage& image, glm::u8vec4 background, int tolerance = 40);
bool Near(glm::u8vec4 a, glm::u8vec4 b, int tolerance);

}  // namespace qv::test
