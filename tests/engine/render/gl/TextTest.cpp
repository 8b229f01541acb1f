// The text pipeline: colour tags drawn, font fallback per run, bidi order, shaping, shadows, gradients
// and the texture cache.
#include "engine/render/gl/TextDrawer.h"
#include "engine/render/gl/TextLayout.h"
#include "engine/render/gl/Utf32.h"
#include "tests/engine/render/gl/GlTestWindow.h"

using namespace engine::gl;

namespace qv::test {
namespace {

const glm::u8vec4 kBackground{0, 0, 0, 255};

class TextDrawing : public GlTestWindow {
protected:
    // The ink of one text drawn white on black, alone in the window.
    PixelImage DrawAlone(const TextRequest& request) {
        Whole().ClearColourAndDepth({0, 0, 0, 1});
        quadPass->Begin(Whole());
        TextDrawer(*texts).Draw(*quadPass, request, {0, 0, 256, 256, VerticalAlign::Middle});
        quadPass->End();
        return Read();
    }
};

std::string FontsOf(const LaidOutText& layout) {
    std::string out;
    for (const TextRun& run : layout.runs) out += (out.empty() ? "" : "|") + run.font->fileName;
    return out;
}

TEST_F(TextDrawing, LatinAndChineseComeFromFontsThatHoldThem) {
    const LaidOutText mixed = TextLayout::Lay(*fonts, {"Hi \xe4\xbd\xa0\xe5\xa5\xbd", "latin", 32});
    EXPECT_EQ(FontsOf(mixed), "NotoSans-Regular.ttf|NotoSansCJK-Regular.ttc");
    ASSERT_EQ(mixed.runs.size(), 2u);
    EXPECT_EQ(mixed.runs[1].text, U"\u4f60\u597d");
    EXPECT_EQ(mixed.runs[1].font->face, 2);  // the chain's simplified Chinese face

    const PixelImage latin = DrawAlone({"Quil", "latin", 48});
    EXPECT_GT(FindInkOn(latin, kBackground).count, 100);
    const PixelImage ni = DrawAlone({"\xe4\xbd\xa0", "cjk-sc", 64});
    const PixelImage hao = DrawAlone({"\xe5\xa5\xbd", "cjk-sc", 64});
    const int inkNi = FindInkOn(ni, kBackground).count;
    const int inkHao = FindInkOn(hao, kBackground).count;
    EXPECT_GT(inkNi, 200);
    EXPECT_GT(inkHao, 200);
    // A missing-glyph box would look the same for both; real glyphs differ in many pixels.
    int differing = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) differing += Near(ni.At(x, y), hao.At(x, y), 60) ? 0 : 1;
    }
    EXPECT_GT(differing, std::min(inkNi, inkHao) / 4);
}

TEST_F(TextDrawing, ArabicJoinsAndReadsFromTheRight) {
    // "laban": lam, beh, noon. Lam is the only letter rising high above the others.
    const std::string lam = "\xd9\x84", beh = "\xd8\xa8", noon = "\xd9\x86";
    const PixelImage word = DrawAlone({lam + beh + noon, "arabic", 64});
    const InkBox wordInk = FindInkOn(word, kBackground);
    ASSERT_FALSE(wordInk.empty());
    int alone = 0;
    for (const std::string& letter : {lam, beh, noon}) {
        alone += FindInkOn(DrawAlone({letter, "arabic", 64}), kBackground).width();
    }
    EXPECT_LT(wordInk.width(), alone);
    // The top rows of the word's ink belong to lam, the first letter: it stands at the right.
    InkBox highest;
    for (int y = wordInk.top; y < wordInk.top + 4; ++y) {
        for (int x = 0; x < kSize; ++x) {
            if (!Near(word.At(x, y), kBackground, 40) && (highest.left < 0 || x < highest.left)) highest.left = x;
        }
    }
    EXPECT_GT(static_cast<float>(highest.left), wordInk.centreX());
}

TEST_F(TextDrawing, BidiPutsRunsInDisplayOrder) {
    struct Case {
        const char* name;
        std::string text;
        // The runs' texts joined left to right as displayed, each run in its logical order
        // (shaping turns a right-to-left run round), with the right-to-left runs marked by [ ].
        std::string display;
    };
    const std::string laban = "\xd9\x84\xd8\xa8\xd9\x86";
    const std::vector<Case> cases = {
        {"Arabic inside Latin", "abc " + laban + " def", "abc [" + laban + "] def"},
        // An Arabic paragraph reads from the right: its number shows at the left end, in order.
        {"number inside Arabic", laban + " 12", "12[" + laban + " ]"},
        {"Latin inside Arabic", laban + " ab cd", "ab cd[" + laban + " ]"},
    };
    for (const Case& c : cases) {
        const LaidOutText layout = TextLayout::Lay(*fonts, {c.text, "arabic", 32});
        std::string display;
        int x = -1;
        for (const TextRun& run : layout.runs) {
            const std::string text = utf32::Encode(run.text);
            display += run.rightToLeft ? "[" + text + "]" : text;
            EXPECT_GT(run.x, x) << c.name;
            x = run.x;
        }
        // Neighbouring runs of one direction read as one.
        for (std::size_t at; (at = display.find("]["))  != std::string::npos;) display.erase(at, 2);
        EXPECT_EQ(display, c.display) << c.name;
    }
}

TEST_F(TextDrawing, ColourTagsShadowsAndGradientsColourTheInk) {
    // "RRRR" in red then "WWWW" in the base white: the left half of the ink is red.
    const PixelImage tagged = DrawAlone({"<color=#FF0000>HHHH</color>HHHH", "latin", 32});
    const InkBox ink = FindInkOn(tagged, kBackground, 100);
    ASSERT_FALSE(ink.empty());
    const auto isRed = [](glm::u8vec4 p) { return p.r > 200 && p.g < 60 && p.b < 60; };
    const auto isWhite = [](glm::u8vec4 p) { return p.r > 200 && p.g > 200 && p.b > 200; };
    const InkBox red = FindInk(tagged, isRed);
    const InkBox white = FindInk(tagged, isWhite);
    EXPECT_LT(red.right, ink.centreX() + 2);
    EXPECT_GT(white.left, ink.centreX() - 2);

    Whole().ClearColourAndDepth({0.5f, 0.5f, 0.5f, 1});
    quadPass->Begin(Whole());
    const TextShadow shadow{{0, 0, 0, 1}, {4, -4}};
    const TextGradient gradient{{1, 0, 0, 1}, {0, 0, 1, 1}};
    const ClipRect drawn = TextDrawer(*texts).Draw(*quadPass, {"HHH", "latin", 64}, {0, 0, 256, 256}, shadow, gradient);
    quadPass->End();
    const PixelImage styled = Read();
    // Shadow pixels: black, only below and right of the text.
    const InkBox black = FindInk(styled, [](glm::u8vec4 p) { return p.r < 30 && p.g < 30 && p.b < 30; });
    const InkBox coloured = FindInkOn(styled, {128, 128, 128, 255}, 60);
    ASSERT_FALSE(black.empty());
    EXPECT_EQ(black.right, coloured.right);
    EXPECT_EQ(black.bottom, coloured.bottom);
    // Gradient: red at the top of the text box, blue at its bottom.
    const int topRow = kSize - static_cast<int>(drawn.y + drawn.height);
    const InkBox redRows = FindInk(styled, [](glm::u8vec4 p) { return p.r > 150 && p.b < 100; });
    const InkBox blueRows = FindInk(styled, [](glm::u8vec4 p) { return p.b > 150 && p.r < 100; });
    ASSERT_FALSE(redRows.empty());
    ASSERT_FALSE(blueRows.empty());
    EXPECT_LT(redRows.top, blueRows.top);
    EXPECT_GE(redRows.top, topRow);
}

TEST_F(TextDrawing, TheCacheKeepsOneTexturePerRequest) {
    TextCache small(*fonts, 2);
    const TextTexture* first = small.Get({"Coins", "latin", 24});
    ASSERT_TRUE(first);
    const int firstHeight = first->texture->height();
    EXPECT_EQ(small.Get({"Coins", "latin", 24}), first);
    const TextTexture* bigger = small.Get({"Coins", "latin", 48});
    ASSERT_TRUE(bigger);
    EXPECT_GT(bigger->texture->height(), firstHeight);
    small.Get({"Keys", "latin", 24});
    EXPECT_EQ(small.size(), 2u);
    EXPECT_EQ(small.Get({"", "latin", 24}), nullptr);
    // A chain that is not in the list falls back to the latin one, with one line in the log.
    EXPECT_TRUE(small.Get({"Coins", "no-such-chain", 24}));
}

}  // namespace
}  // namespace qv::test
