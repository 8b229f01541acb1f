/*
 * Starts a display, opens a window on it and builds the drawing passes, releases them in reverse,
 * and reduces read-back pixels to inclusive bounds; a failed step ends the set-up there.
 */
#include "tests/engine/render/gl/GlTestWindow.h"

#include <cstdlib>

namespace qv::test {

void GlTestWindow::SetUp() {
    std::string error;
    ASSERT_TRUE(xvfb.Start(error)) << error;
    engine::gl::GlWindowOptions options;
    options.width = kSize;
    options.height = kSize;
    options.resizable = false;
    window = engine::gl::GlWindow::Open(options, error);
    ASSERT_TRUE(window) << error;
    // Read() takes a fixed kSize square, so window units must equal drawable pixels.
    ASSERT_EQ(window->DrawableSize(), glm::ivec2(kSize, kSize));
    meshPass = engine::gl::MeshPass::Create(error);
    ASSERT_TRUE(meshPass) << error;
    quadPass = engine::gl::QuadPass::Create(error);
    ASSERT_TRUE(quadPass) << error;
    fonts = engine::gl::FontLibrary::Load(std::filesystem::path(QV_SOURCE_DIR) / "assets" / "lang" / "fonts.json");
    texts = std::make_unique<engine::gl::TextCache>(*fonts);
}

void GlTestWindow::TearDown() {
    // GL objects go while the window's context exists, the window before its display. GoogleTest
    // also runs this after a failed set-up.
    texts.reset();
    fonts.reset();
    quadPass.reset();
    meshPass.reset();
    window.reset();
    xvfb.Stop();
}

InkBox FindInk(const engine::gl::PixelImage& image, const std::function<bool(glm::u8vec4)>& ink) {
    InkBox box;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (!ink(image.At(x, y))) continue;
            // The first hit seeds the box: a minimum against the initial -1 would stay -1.
            if (box.count == 0) {
                box.left = box.right = x;
                box.top = box.bottom = y;
            }
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
            ++box.count;
        }
    }
    return box;
}

bool Near(glm::u8vec4 a, glm::u8vec4 b, int tolerance) {
    for (int c = 0; c < 3; ++c) {
        // Alpha is ignored; a difference equal to the tolerance still passes.
        if (std::abs(int{a[c]} - int{b[c]}) > tolerance) return false;
    }
    return true;
}

InkBox FindInkOn(const engine::gl::PixelImage& image, glm::u8vec4 background, int tolerance) {
    // At tolerance 40, a channel 40 off is background, 41 off is ink.
    return FindInk(image, [&](glm::u8vec4 p) { return !Near(p, background, tolerance); });
}

}  // namespace qv::test
