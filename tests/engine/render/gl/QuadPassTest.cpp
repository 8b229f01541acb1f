// The quad pass: fill amounts, clip rectangles, texture orientation, and the screenshot file.
#include "engine/web/PictureDecoder.h"
#include "tests/engine/render/gl/GlTestWindow.h"
#include "tests/support/TempFolder.h"

using namespace engine::gl;

namespace qv::test {
namespace {

const glm::u8vec4 kBackground{0, 0, 0, 255};
const glm::u8vec4 kRed{255, 0, 0, 255};

using QuadPassDrawing = GlTestWindow;

struct FillCase {
    const char* name;
    FillMethod method;
    int origin;
    bool clockwise;
    // Pixels of the 200 x 200 image at (28, 28), top-left origin, that must and must not be drawn.
    std::vector<glm::ivec2> filled;
    std::vector<glm::ivec2> empty;
};

TEST_F(QuadPassDrawing, HalfFillsLeaveTheRightHalfOut) {
    // The image spans x and y 28 to 228 on screen (rows from the top); its middle is (128, 128).
    const std::vector<FillCase> cases = {
        {"horizontal from the left", FillMethod::Horizontal, 0, true, {{60, 128}}, {{200, 128}}},
        {"horizontal from the right", FillMethod::Horizontal, 1, true, {{200, 128}}, {{60, 128}}},
        {"vertical from the bottom", FillMethod::Vertical, 0, true, {{128, 200}}, {{128, 60}}},
        {"vertical from the top", FillMethod::Vertical, 1, true, {{128, 60}}, {{128, 200}}},
        // Clockwise from straight down, half a turn sweeps down, left, up: the left half.
        {"radial from the bottom, clockwise", FillMethod::Radial360, 0, true, {{60, 128}}, {{200, 128}}},
        {"radial from the bottom, anticlockwise", FillMethod::Radial360, 0, false, {{200, 128}}, {{60, 128}}},
        // Clockwise from the top: up, right, down: the right half.
        {"radial from the top, clockwise", FillMethod::Radial360, 2, true, {{200, 128}}, {{60, 128}}},
    };
    for (const FillCase& c : cases) {
        Whole().ClearColourAndDepth({0, 0, 0, 1});
        quadPass->Begin(Whole());
        QuadDraw quad = QuadDraw::Rect(28, 28, 200, 200, {1, 0, 0, 1});
        quad.fill = c.method;
        quad.fillAmount = 0.5f;
        quad.fillOrigin = c.origin;
        quad.fillClockwise = c.clockwise;
        quadPass->Draw(quad);
        quadPass->End();
        const PixelImage image = Read();
        for (const glm::ivec2 p : c.filled) EXPECT_TRUE(Near(image.At(p.x, p.y), kRed, 2)) << c.name;
        for (const glm::ivec2 p : c.empty) EXPECT_TRUE(Near(image.At(p.x, p.y), kBackground, 2)) << c.name;
    }
}

TEST_F(QuadPassDrawing, AClipRectangleCutsAFilledImage) {
    Whole().ClearColourAndDepth({0, 0, 0, 1});
    quadPass->Begin(Whole());
    // Image: x 28..228, y 28..228 (y up). Fill 0.5 from the left keeps x 28..128; the clip keeps
    // y 28..78 (y up), the bottom 50 rows.
    QuadDraw quad = QuadDraw::Rect(28, 28, 200, 200, {1, 0, 0, 1});
    quad.fill = FillMethod::Horizontal;
    quad.fillAmount = 0.5f;
    quad.clip = ClipRect{0, 28, 256, 50};
    quadPass->Draw(quad);
    quadPass->End();
    const InkBox ink = FindInkOn(Read(), kBackground);
    // Rows from the top: y up 28..78 is rows 178..227.
    EXPECT_EQ(ink.left, 28);
    EXPECT_NEAR(ink.right, 127, 1);
    EXPECT_EQ(ink.top, 178);
    EXPECT_EQ(ink.bottom, 227);
}

TEST_F(QuadPassDrawing, TexturesShowTheirTopRowAtTheTopAndScreenshotsKeepIt) {
    // 2 x 2 texture, top row red then green, bottom row blue then white.
    const std::vector<std::uint8_t> texels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    const GpuTexture texture(2, 2, texels);
    Whole().ClearColourAndDepth({0, 0, 0, 1});
    quadPass->Begin(Whole());
    QuadDraw quad = QuadDraw::Rect(0, 0, kSize, kSize);
    quad.texture = &texture;
    quadPass->Draw(quad);
    quadPass->End();
    const PixelImage image = Read();
    EXPECT_TRUE(Near(image.At(10, 10), {255, 0, 0, 255}, 2));
    EXPECT_TRUE(Near(image.At(245, 10), {0, 255, 0, 255}, 2));
    EXPECT_TRUE(Near(image.At(10, 245), {0, 0, 255, 255}, 2));

    TempFolder folder;
    ASSERT_TRUE(image.WritePng(folder / "shot.png"));
    std::string error;
    const auto decoded = engine::PictureDecoder::Decode(ReadFile(folder / "shot.png"), 4096, error);
    ASSERT_TRUE(decoded) << error;
    ASSERT_EQ(decoded->width, kSize);
    // The decoder counts rows from the top, as the file does.
    const std::uint8_t* topLeft = decoded->rgba.data() + (10 * static_cast<std::size_t>(kSize) + 10) * 4;
    EXPECT_TRUE(Near({topLeft[0], topLeft[1], topLeft[2], 255}, {255, 0, 0, 255}, 2));
    EXPECT_FALSE(image.WritePng(folder / "missing" / "shot.png"));
}

}  // namespace
}  // namespace qv::test
