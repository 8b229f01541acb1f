// The UI pass's savings draw what the plain way draws: texts by their ink pieces, sprites from the
// atlas, quads gathered into shared calls, and quads that change nothing left out.
#include "engine/render/gl/SpriteAtlas.h"
#include "engine/render/gl/TextBitmap.h"
#include "engine/render/gl/TextDrawer.h"
#include "tests/engine/render/gl/GlTestWindow.h"

#include <string>
#include <vector>

using namespace engine::gl;

namespace qv::test {
namespace {

using UiFill = GlTestWindow;

// The largest difference in any channel between two images of one size.
int LargestDifference(const PixelImage& a, const PixelImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            const glm::ivec4 d = glm::abs(glm::ivec4(a.At(x, y)) - glm::ivec4(b.At(x, y)));
            largest = std::max({largest, d.r, d.g, d.b, d.a});
        }
    }
    return largest;
}

// A 20 x 12 bitmap with alpha at the given pixels only.
TextBitmap WithInk(const std::vector<glm::ivec2>& ink) {
    TextBitmap bitmap{20, 12, std::vector<std::uint8_t>(20 * 12 * 4, 0)};
    for (const glm::ivec2 p : ink) bitmap.rgba[(static_cast<std::size_t>(p.y) * 20 + static_cast<std::size_t>(p.x)) * 4 + 3] = 9;
    return bitmap;
}

TEST(TextInkRects, EveryInkedPixelLiesInOneRectWithItsNeighbours) {
    struct Case {
        const char* name;
        std::vector<glm::ivec2> ink;  // pixels with alpha in a 20 x 12 bitmap
        std::size_t rects;
    };
    const std::vector<Case> cases = {
        {"no ink", {}, 0},
        {"corners", {{0, 0}, {19, 11}}, 2},
        {"two lines apart", {{3, 1}, {9, 2}, {5, 8}, {14, 9}}, 2},
        // A gap of two rows: grown by a pixel each, the bands would overlap, so they are one.
        {"close lines", {{3, 1}, {6, 3}, {9, 1}}, 1},
    };
    for (const Case& c : cases) {
        const std::vector<PixelRect> rects = WithInk(c.ink).InkRects();
        EXPECT_EQ(rects.size(), c.rects) << c.name;
        const auto holders = [&](glm::ivec2 p) {
            int n = 0;
            for (const PixelRect& r : rects) n += p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height;
            return n;
        };
        for (const glm::ivec2 p : c.ink) {
            // The pixels around an inked one are drawn too, for filtering at the edge.
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const glm::ivec2 q = glm::clamp(p + glm::ivec2(dx, dy), glm::ivec2(0), glm::ivec2(19, 11));
                    EXPECT_EQ(holders(q), 1) << c.name << " at " << q.x << "," << q.y;
                }
            }
        }
        // No pixel lies in two rectangles (it would be blended twice).
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 20; ++x) EXPECT_LE(holders({x, y}), 1) << c.name;
        }
    }
    // Each band is as wide as its own line's ink.
    const std::vector<PixelRect> lines = WithInk({{3, 1}, {9, 2}, {5, 8}, {14, 9}}).InkRects();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].x, 2);
    EXPECT_EQ(lines[0].width, 9);
    EXPECT_EQ(lines[1].x, 4);
    EXPECT_EQ(lines[1].width, 12);
}

TEST_F(UiFill, TextsDrawnByTheirInkMatchTheTextsDrawnWhole) {
    struct Case {
        const char* name;
        TextRequest request;
        VerticalAlign vertical;
        float turn;
    };
    const auto wrapped = [](TextAlign align, std::string text) {
        TextRequest r{std::move(text), "latin", 20};
        r.align = align;
        r.wrap = true;
        r.boxWidth = 150;
        return r;
    };
    TextRequest fitted{"Collect <b>coins</b> in a single <i>run</i> without crashing", "latin", 40};
    fitted.bestFit = true;
    fitted.wrap = true;
    fitted.boxWidth = 180;
    fitted.boxHeight = 90;
    fitted.bestFitMinSize = 10;
    fitted.bestFitMaxSize = 40;
    const std::vector<Case> cases = {
        {"wrapped, left", wrapped(TextAlign::Left, "Mission 3: collect 150 coins\nin a single run"), VerticalAlign::Top, 0.0f},
        {"wrapped, centred", wrapped(TextAlign::Centre, "jump over gyp trains, quickly"), VerticalAlign::Middle, 0.0f},
        {"wrapped, right, size tag", wrapped(TextAlign::Right, "a <size=40>Big</size> jQy word"), VerticalAlign::Bottom, 0.0f},
        {"best fit", fitted, VerticalAlign::Middle, 0.0f},
        {"Chinese, turned", wrapped(TextAlign::Left, "\xe6\xaf\x8f\xe6\x97\xa5\xe4\xbb\xbb\xe5\x8a\xa1\xe5\xae\x8c\xe6\x88\x90"), VerticalAlign::Middle, 0.4f},
    };
    const TextPlacement place{40, 40, 180, 180, VerticalAlign::Middle};
    const TextShadow shadow{{0, 0, 0, 0.8f}, {2, -2}};
    for (const Case& c : cases) {
        TextPlacement at = place;
        at.vertical = c.vertical;
        Whole().ClearColourAndDepth({0.3f, 0.4f, 0.5f, 1});
        quadPass->Begin(Whole());
        quadPass->SetTurn({128, 128}, c.turn);
        const ClipRect drawn = TextDrawer(*texts).Draw(*quadPass, c.request, at, shadow);
        quadPass->End();
        const PixelImage byPieces = Read();
        ASSERT_GT(drawn.width, 0.0f) << c.name;

        // The same texture as one quad over its whole rectangle, shadow first.
        const TextTexture* text = texts->Get(c.request);
        ASSERT_TRUE(text) << c.name;
        Whole().ClearColourAndDepth({0.3f, 0.4f, 0.5f, 1});
        quadPass->Begin(Whole());
        quadPass->SetTurn({128, 128}, c.turn);
        QuadDraw shade = QuadDraw::Rect(drawn.x + shadow.offset.x, drawn.y + shadow.offset.y, drawn.width, drawn.height, shadow.colour);
        shade.texture = text->texture.get();
        shade.alphaOnly = true;
        quadPass->Draw(shade);
        QuadDraw whole = QuadDraw::Rect(drawn.x, drawn.y, drawn.width, drawn.height);
        whole.texture = text->texture.get();
        quadPass->Draw(whole);
        quadPass->End();
        const PixelImage asOne = Read();
        EXPECT_FALSE(FindInkOn(asOne, {77, 102, 128, 255}).empty()) << c.name;
        // Upright, the pixels are the same; turned, the two triangulations may round a filtered
        // edge differently by one step.
        EXPECT_LE(LargestDifference(byPieces, asOne), c.turn == 0.0f ? 0 : 1) << c.name;
    }
}

TEST_F(UiFill, AtlasSpritesDrawAsSpritesOfTheirOwnTexture) {
    // 6 x 4 texels, edges in their own colours, so that filtering at the edges shows the border.
    std::vector<std::uint8_t> rgba(6 * 4 * 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x) {
            std::uint8_t* p = rgba.data() + (static_cast<std::size_t>(y) * 6 + static_cast<std::size_t>(x)) * 4;
            p[0] = static_cast<std::uint8_t>(x * 50);
            p[1] = static_cast<std::uint8_t>(y * 80);
            p[2] = x == 0 || y == 0 ? 255 : 0;
            p[3] = x == 5 ? 128 : 255;
        }
    }
    SpriteAtlas atlas;
    // A big sprite fills the first page's first shelf, so the small one lands elsewhere on it.
    const std::vector<std::uint8_t> big(600 * 600 * 4, 200);
    atlas.Add(600, 600, big);
    const AtlasSprite packed = atlas.Add(6, 4, rgba);
    const AtlasSprite tooBig = atlas.Add(1100, 8, std::vector<std::uint8_t>(1100 * 8 * 4, 255));
    EXPECT_EQ(atlas.pageCount(), 1u);
    EXPECT_NE(tooBig.texture, packed.texture);
    EXPECT_TRUE(tooBig.opaque);
    EXPECT_FALSE(packed.opaque);
    const GpuTexture own(6, 4, rgba);

    const auto drawSprite = [&](const GpuTexture* texture, glm::vec2 uvMin, glm::vec2 uvMax) {
        Whole().ClearColourAndDepth({0, 0, 0, 1});
        quadPass->Begin(Whole());
        // Magnified, minified and turned: every kind of filtering that reaches the edges.
        for (const glm::vec4 r : {glm::vec4(10, 10, 120, 80), glm::vec4(150, 20, 5, 3), glm::vec4(140, 140, 90, 60)}) {
            quadPass->SetTurn({r.x, r.y}, r.x > 100.0f && r.z > 10.0f ? 0.5f : 0.0f);
            QuadDraw quad = QuadDraw::Rect(r.x, r.y, r.z, r.w);
            quad.texture = texture;
            quad.uvMin = uvMin;
            quad.uvMax = uvMax;
            quadPass->Draw(quad);
        }
        quadPass->End();
        return Read();
    };
    const PixelImage fromAtlas = drawSprite(packed.texture, packed.uvMin, packed.uvMax);
    const PixelImage fromOwn = drawSprite(&own, glm::vec2(0.0f), glm::vec2(1.0f));
    EXPECT_FALSE(FindInkOn(fromOwn, {0, 0, 0, 255}).empty());
    EXPECT_LE(LargestDifference(fromAtlas, fromOwn), 2);
}

TEST_F(UiFill, QuadsShareCallsInOrderAndQuadsThatShowNothingAreLeftOut) {
    const std::vector<std::uint8_t> green{0, 255, 0, 255};
    const std::vector<std::uint8_t> clear{0, 255, 0, 0};
    const GpuTexture greenTexel(1, 1, green);
    const GpuTexture clearTexel(1, 1, clear);
    Whole().ClearColourAndDepth({0, 0, 0, 1});
    quadPass->ResetCounts();
    quadPass->Begin(Whole());
    quadPass->Draw(QuadDraw::Rect(0, 0, 100, 100, {1, 0, 0, 1}));
    quadPass->Draw(QuadDraw::Rect(50, 50, 100, 100, {1, 0, 0, 1}));  // same state: the same call
    QuadDraw textured = QuadDraw::Rect(20, 20, 40, 40);
    textured.texture = &greenTexel;
    quadPass->Draw(textured);
    // Half-see-through blue over both: blending starts a call of its own.
    quadPass->Draw(QuadDraw::Rect(30, 0, 20, 100, {0, 0, 1, 0.5f}));
    // Nothing of these shows: wholly outside its mask, no alpha, a transparent texture, an empty fill.
    QuadDraw away = QuadDraw::Rect(0, 0, 50, 50, {1, 0, 0, 1});
    away.clip = ClipRect{200, 200, 20, 20};
    quadPass->Draw(away);
    quadPass->Draw(QuadDraw::Rect(0, 0, 256, 256, {1, 1, 1, 0}));
    QuadDraw invisible = QuadDraw::Rect(0, 0, 256, 256);
    invisible.texture = &clearTexel;
    quadPass->Draw(invisible);
    QuadDraw empty = QuadDraw::Rect(0, 0, 256, 256);
    empty.fill = FillMethod::Horizontal;
    empty.fillAmount = 0.0f;
    quadPass->Draw(empty);
    quadPass->End();
    EXPECT_EQ(quadPass->calls(), 3);
    EXPECT_EQ(quadPass->pixelsCovered(), 2 * 100 * 100 + 40 * 40 + 20 * 100);
    const PixelImage image = Read();
    // Rows from the top: y up 10 is row 245.
    EXPECT_TRUE(Near(image.At(10, 245), {255, 0, 0, 255}, 1));
    EXPECT_TRUE(Near(image.At(25, 210), {0, 255, 0, 255}, 1));
    EXPECT_TRUE(Near(image.At(40, 210), {0, 128, 127, 255}, 2));  // blue over green
    EXPECT_TRUE(Near(image.At(40, 245), {128, 0, 127, 255}, 2));  // blue over red
    EXPECT_TRUE(Near(image.At(200, 20), {0, 0, 0, 255}, 1));
}

}  // namespace
}  // namespace qv::test
