// Wrapped, styled and fitted texts in the window: the fonts break lines as the headless lay-out
// does, right-to-left paragraphs wrap by reading order, bold / italic / size tags change the ink,
// best fit shrinks a text into its box, and wrapped Texts of three languages stay inside their
// rectangles (the frame is kept as text-wrap.png in the build folder).
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/GlSceneRenderer.h"
#include "engine/render/gl/TextFontMeasure.h"
#include "engine/render/gl/TextLayout.h"
#include "engine/render/gl/Utf32.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/gl/GlSceneTestWindow.h"
#include "tests/engine/ui/TextWrapCases.h"

#include <SDL_ttf.h>

#include <fstream>

using namespace engine;
using namespace engine::gl;

namespace qv::test {
namespace {

const glm::u8vec4 kBlack{0, 0, 0, 255};

TextRequest Wrapped(const std::string& text, const char* chain, float width, int size = 20) {
    TextRequest request{text, chain, size};
    request.wrap = true;
    request.boxWidth = width;
    return request;
}

using TextWrapDrawing = GlTestWindow;

TEST_F(TextWrapDrawing, TheFontsBreakLinesAsTheHeadlessLayOutDoes) {
    for (const WrapCase& c : WrapCases()) {
        SCOPED_TRACE(c.name);
        const TextRequest request = Wrapped(c.text, c.chain, c.width);
        const TextLines lines = TextLines::Lay(request.Settings(), TextFontMeasure(*fonts, c.chain));
        const LaidOutText drawn = TextLayout::Lay(*fonts, request);
        ASSERT_EQ(drawn.lines.size(), lines.count());
        for (const gl::TextLine& line : drawn.lines) EXPECT_LE(line.width, c.width);
        if (c.lines.empty()) {
            EXPECT_GE(lines.count(), 2u);
            EXPECT_TRUE(lines.lines[0].cutInsideWord);
            continue;
        }
        std::vector<std::string> texts;
        for (std::size_t i = 0; i < lines.count(); ++i) texts.push_back(lines.LineText(i));
        EXPECT_EQ(texts, c.lines);
    }
}

TEST_F(TextWrapDrawing, ARightToLeftParagraphWrapsByReadingOrder) {
    // "twice 12 to use 345 the board": each line takes the next words in reading order, and on
    // each line the number stands left of the Arabic word before it (it follows it, reading from
    // the right).
    const std::string twice = "\xd9\x85\xd8\xb1\xd8\xaa\xd9\x8a\xd9\x86";
    const std::string use = "\xd9\x84\xd8\xa7\xd8\xb3\xd8\xaa\xd8\xae\xd8\xaf\xd8\xa7\xd9\x85";
    const std::string board = "\xd8\xa7\xd9\x84\xd9\x84\xd9\x88\xd8\xad";
    const LaidOutText layout = TextLayout::Lay(*fonts, Wrapped(twice + " 12 " + use + " 345 " + board, "arabic", 120));
    ASSERT_EQ(layout.lines.size(), 3u);
    std::vector<std::vector<std::string>> display(3);
    for (const gl::TextRun& run : layout.runs) display[static_cast<std::size_t>(run.line)].push_back(utf32::Encode(run.text));
    // The space between them reads right to left with the word (it lies between two right-to-left
    // pieces: numbers count as such here).
    EXPECT_EQ(display[0], (std::vector<std::string>{"12", twice + " "}));
    EXPECT_EQ(display[1], (std::vector<std::string>{"345", use + " "}));
    EXPECT_EQ(display[2], (std::vector<std::string>{board}));
}

class StyledInk : public GlTestWindow {
protected:
    InkBox Ink(const std::string& text, int size = 20) {
        Whole().ClearColourAndDepth({0, 0, 0, 1});
        quadPass->Begin(Whole());
        TextDrawer(*texts).Draw(*quadPass, {text, "latin", size}, {0, 0, kSize, kSize, VerticalAlign::Middle});
        quadPass->End();
        return FindInkOn(Read(), kBlack, 100);
    }
};

TEST_F(StyledInk, BoldItalicAndSizeTagsChangeTheInk) {
    const InkBox plain = Ink("HHHH");
    const InkBox bold = Ink("<b>HHHH</b>");
    EXPECT_GT(bold.count, plain.count * 5 / 4);
    EXPECT_GT(bold.width(), plain.width());
    // A slanted H: its top row of ink starts further right than its bottom row.
    const auto rowStart = [&](int row) {
        const PixelImage image = Read();
        for (int x = 0; x < kSize; ++x) {
            if (!Near(image.At(x, row), kBlack, 100)) return x;
        }
        return -1;
    };
    const InkBox italic = Ink("<i>H</i>", 40);
    EXPECT_GT(rowStart(italic.top + 1), rowStart(italic.bottom - 1) + 4);
    const InkBox upright = Ink("H", 40);
    EXPECT_LE(std::abs(rowStart(upright.top + 1) - rowStart(upright.bottom - 1)), 1);
    const InkBox big = Ink("H<size=40>H</size>");
    EXPECT_GT(big.bottom - big.top, (plain.bottom - plain.top) * 3 / 2);
}

TEST_F(TextWrapDrawing, BoldTakesTheBoldSiblingChainOrEmboldensTheFaces) {
    EXPECT_EQ(fonts->StyledChain("latin", 20, true, false).front()->fileName, "NotoSans-Bold.ttf");
    EXPECT_EQ(fonts->StyledChain("cjk-sc", 20, true, true).front()->fileName, "NotoSansCJK-Bold.ttc");
    EXPECT_EQ(fonts->StyledChain("cjk-sc", 20, true, true).front()->style, TTF_STYLE_ITALIC);
    EXPECT_EQ(fonts->StyledChain("latin-bold", 20, true, false).front()->fileName, "NotoSans-Bold.ttf");
    // A chain with no bold sibling: its own faces, emboldened.
    const auto list = std::filesystem::path(QV_BINARY_DIR) / "fonts-without-bold.json";
    std::ofstream(list) << R"({"searchDirs": ["/usr/share/fonts/truetype/noto"],
                               "chains": {"plain": [{"file": "NotoSans-Regular.ttf"}]}})";
    const auto plainOnly = FontLibrary::Load(list);
    const OpenFont* bold = plainOnly->StyledChain("plain", 20, true, false).front();
    EXPECT_EQ(bold->fileName, "NotoSans-Regular.ttf");
    EXPECT_EQ(bold->style, TTF_STYLE_BOLD);
}

TEST_F(TextWrapDrawing, BestFitShrinksATextIntoItsBox) {
    TextRequest request = Wrapped("Double tap to use the hoverboard and jump over the train", "latin", 120, 40);
    request.bestFit = true;
    request.boxHeight = 60;
    request.bestFitMinSize = 8;
    request.bestFitMaxSize = 40;
    const LaidOutText fitted = TextLayout::Lay(*fonts, request);
    EXPECT_LT(fitted.pixelSize, 40);
    EXPECT_GE(fitted.pixelSize, 8);
    EXPECT_LE(fitted.width, 120);
    EXPECT_LE(fitted.height, 60);
    EXPECT_GE(fitted.lines.size(), 2u);
    request.bestFit = false;
    request.pixelSize = fitted.pixelSize + 1;
    EXPECT_GT(TextLayout::Lay(*fonts, request).height, 60);
}

// Three wrapped Texts on dark boxes, one per language, read back as a frame.
class WrappedTexts : public GlSceneTestWindow {
protected:
    struct Box {
        glm::ivec2 at;  // bottom-left, pixels
        glm::ivec2 size;
    };

    void SetUp() override {
        GlSceneTestWindow::SetUp();
        if (HasFatalFailure()) return;
        Camera& camera = world.CreateObject("camera").AddComponent<Camera>();
        camera.clearFlags = CameraClearFlags::SolidColor;
        camera.backgroundColor = {0, 0, 0, 1};
        canvas = &world.CreateObject("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>().referenceResolution = {kSize, kSize};
    }

    Text& AddText(const char* name, Box box, const std::string& content, const char* chain) {
        GameObject& object = world.CreateObject(name, &canvas->transform());
        RectTransform& rect = object.AddComponent<RectTransform>();
        rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
        rect.anchoredPosition = box.at;
        rect.sizeDelta = box.size;
        object.AddComponent<Image>().color = {0.0f, 0.0f, 0.35f, 1.0f};
        GameObject& label = world.CreateObject(std::string(name) + "Text", &object.transform());
        RectTransform& fill = label.AddComponent<RectTransform>();
        fill.anchorMin = {0, 0};
        fill.anchorMax = {1, 1};
        fill.sizeDelta = {0, 0};
        Text& text = label.AddComponent<Text>();
        text.text = content;
        text.font = Font{chain};
        text.fontSize = 16;
        return text;
    }

    GameObject* canvas = nullptr;
};

bool Bright(glm::u8vec4 p) { return p.r > 110 || p.g > 110; }  // text ink, not the dark blue boxes

// Separate bands of rows holding ink between `top` and `bottom`: the drawn lines.
int InkBands(const PixelImage& image, int left, int right, int top, int bottom) {
    int bands = 0;
    bool inBand = false;
    for (int y = top; y <= bottom; ++y) {
        bool ink = false;
        for (int x = left; x <= right && !ink; ++x) ink = Bright(image.At(x, y));
        if (ink && !inBand) ++bands;
        inBand = ink;
    }
    return bands;
}

TEST_F(WrappedTexts, EnglishChineseAndArabicWrapInsideTheirBoxes) {
    const Box boxes[] = {{{8, 174}, {240, 76}}, {{8, 92}, {240, 76}}, {{8, 6}, {240, 80}}};
    AddText("English", boxes[0], "Double tap to use the <color=lime>HOVERBOARD</color> and jump over the train!", "latin");
    AddText("Chinese", boxes[1], "双击使用<color=orange>滑板</color>，跳过火车，收集金币和钥匙！", "cjk-sc");
    AddText("Arabic", boxes[2],
            "\xd8\xa7\xd9\x86\xd9\x82\xd8\xb1 \xd9\x85\xd8\xb1\xd8\xaa\xd9\x8a\xd9\x86 \xd9\x84\xd8\xa7\xd8\xb3\xd8\xaa"
            "\xd8\xae\xd8\xaf\xd8\xa7\xd9\x85 \xd8\xa7\xd9\x84\xd9\x84\xd9\x88\xd8\xad \xd8\xa7\xd9\x84\xd8\xb7\xd8\xa7"
            "\xd8\xa6\xd8\xb1 \xd9\x88\xd8\xa7\xd9\x84\xd9\x82\xd9\x81\xd8\xb2 \xd9\x81\xd9\x88\xd9\x82 \xd8\xa7\xd9\x84"
            "\xd9\x82\xd8\xb7\xd8\xa7\xd8\xb1",
            "arabic");
    renderer->Draw(world);
    const PixelImage frame = Read();
    EXPECT_TRUE(frame.WritePng(std::filesystem::path(QV_BINARY_DIR) / "text-wrap.png"));

    // No ink outside the boxes: every line landed inside its rectangle.
    const auto inside = [&](int x, int y) {
        for (const Box& b : boxes) {
            const int top = kSize - (b.at.y + b.size.y);
            if (x >= b.at.x && x < b.at.x + b.size.x && y >= top && y < top + b.size.y) return true;
        }
        return false;
    };
    int outside = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) outside += !inside(x, y) && Bright(frame.At(x, y)) ? 1 : 0;
    }
    EXPECT_EQ(outside, 0);
    const int expectedLines[] = {3, 2, 2};
    for (int i = 0; i < 3; ++i) {
        const Box& b = boxes[i];
        const int top = kSize - (b.at.y + b.size.y);
        EXPECT_EQ(InkBands(frame, b.at.x, b.at.x + b.size.x - 1, top, top + b.size.y - 1), expectedLines[i]) << i;
    }
    // The colour tags are drawn, "lime" among them.
    EXPECT_FALSE(FindInk(frame, [](glm::u8vec4 p) { return p.g > 200 && p.r < 80 && p.b < 80; }).empty());
    EXPECT_FALSE(FindInk(frame, [](glm::u8vec4 p) { return p.r > 200 && p.g > 120 && p.g < 190 && p.b < 60; }).empty());
}

}  // namespace
}  // namespace qv::test
