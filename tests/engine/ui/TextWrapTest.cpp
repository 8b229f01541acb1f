// Lines headless: word wrap in a text's box (Latin, CJK, Arabic, long words, "\n") and best fit.
#include "engine/ui/Text.h"
#include "engine/ui/TextEstimate.h"
#include "engine/ui/TextLines.h"
#include "tests/engine/ui/TextWrapCases.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace qv::test {
namespace {

// `text` must outlive the settings.
TextSettings Wrapped(std::string_view text, float width, int size = 20) {
    TextSettings settings;
    settings.text = text;
    settings.fontSize = size;
    settings.boxWidth = width;
    settings.wrap = true;
    return settings;
}

std::vector<std::string> LinesOf(const TextLines& lines) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < lines.count(); ++i) out.push_back(lines.LineText(i));
    return out;
}

TEST(TextWrap, BreaksLinesInTheBox) {
    for (const WrapCase& c : WrapCases()) {
        SCOPED_TRACE(c.name);
        const TextLines lines = TextLines::Lay(Wrapped(c.text, c.width), TextEstimate(c.chain));
        for (const TextLineRange& line : lines.lines) EXPECT_LE(line.width, c.width);
        if (!c.lines.empty()) {
            EXPECT_EQ(LinesOf(lines), c.lines);
            continue;
        }
        // The long word: cut into pieces that fill their lines and together spell it.
        std::string joined;
        for (const std::string& line : LinesOf(lines)) joined += line;
        EXPECT_EQ(joined, c.text);
        EXPECT_EQ(lines.count(), 3u);
        EXPECT_TRUE(lines.lines[0].cutInsideWord);
        EXPECT_GT(lines.lines[0].width, c.width * 0.8f);
    }
}

TEST(TextWrap, WithoutWrapOnlyLineBreaksCount) {
    const TextLines lines = TextLines::Lay({.text = "Gorgeous moves!\r\nLet's GO!  ", .fontSize = 20, .boxWidth = 10},
                                           TextEstimate());
    EXPECT_EQ(LinesOf(lines), (std::vector<std::string>{"Gorgeous moves!", "Let's GO!  "}));
    EXPECT_EQ(lines.fontSize, 20);
    EXPECT_FLOAT_EQ(lines.height, 2 * 1.362f * 20);
    // With rich text off the tags are text like any other.
    const TextLines raw = TextLines::Lay({.text = "<b>x</b>", .richText = false}, TextEstimate());
    EXPECT_EQ(raw.LineText(0), "<b>x</b>");
}

TEST(TextWrap, NeverCutsACharacterFromItsMarks) {
    // "e" with two combining accents, repeated: a one-em box holds one such character.
    const std::string accented = "e\xcc\x81\xcc\xa3";
    const TextLines lines = TextLines::Lay(Wrapped(accented + accented + accented, 12), TextEstimate());
    EXPECT_EQ(LinesOf(lines), (std::vector<std::string>(3, accented)));
    // Even a box too narrow for anything keeps one character a line, and ends.
    EXPECT_EQ(TextLines::Lay(Wrapped("abc", 0), TextEstimate()).count(), 3u);
}

TEST(TextWrap, BreakOpportunities) {
    const struct {
        std::u32string text;
        std::size_t at;
        bool canBreak;
    } cases[] = {
        {U"ab cd", 3, true},    {U"ab cd", 2, false},  {U"abcd", 2, false}, {U"\u4f60\u597d", 1, true},
        {U"a\u4f60", 1, true},  {U"\u4f60\uff0c", 1, false}, {U"\u300c\u4f60", 1, false}, {U"5,000", 2, false},
        {U"ab\u00a0cd", 3, false},
    };
    for (const auto& c : cases) EXPECT_EQ(TextWrap::CanBreakBefore(c.text, c.at), c.canBreak) << c.at;
}

TEST(TextBestFit, TakesTheLargestSizeThatFitsTheBox) {
    const std::string text = "Double tap to use the hoverboard";
    TextSettings settings = Wrapped(text, 200);
    settings.boxHeight = 60;
    settings.bestFit = true;
    settings.bestFitMinSize = 10;
    settings.bestFitMaxSize = 40;
    const TextEstimate measure;
    const TextLines fitted = TextLines::Lay(settings, measure);
    ASSERT_GT(fitted.fontSize, 10);
    ASSERT_LT(fitted.fontSize, 40);
    EXPECT_TRUE(fitted.FitsIn(200, 60));
    EXPECT_LE(fitted.height, 60.0f);
    settings.bestFit = false;
    settings.fontSize = fitted.fontSize + 1;
    EXPECT_FALSE(TextLines::Lay(settings, measure).FitsIn(200, 60));

    // A word is never cut to fit: the size shrinks until it fits a line.
    TextSettings word = Wrapped("Supercalifragilistic", 150, 40);
    word.boxHeight = 200;
    word.bestFit = true;
    word.bestFitMaxSize = 40;
    const TextLines whole = TextLines::Lay(word, measure);
    EXPECT_EQ(whole.count(), 1u);
    EXPECT_LT(whole.fontSize, 20);

    // Room to spare: the largest size. No room at all (or sizes given the wrong way round): the smallest.
    settings.bestFit = true;
    settings.boxWidth = settings.boxHeight = 1000;
    EXPECT_EQ(TextLines::Lay(settings, measure).fontSize, 40);
    settings.boxHeight = 2;
    EXPECT_EQ(TextLines::Lay(settings, measure).fontSize, 10);
    settings.bestFitMinSize = 30;
    settings.bestFitMaxSize = 12;
    EXPECT_EQ(TextLines::Lay(settings, measure).fontSize, 30);
}

TEST_F(UiFixture, ATextWrapsInItsRectangleUnlessItOverflows) {
    RectTransform& box = Box("Tip", {0, 0}, {150, 100});
    Text& text = box.gameObject().AddComponent<Text>();
    text.text = "Double tap to\nuse <color=lime>HOVERBOARD</color>";
    text.fontSize = 20;
    EXPECT_EQ(text.Layout().count(), 3u);
    text.horizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_EQ(text.Layout().count(), 2u);

    text.horizontalOverflow = HorizontalWrapMode::Wrap;
    text.resizeTextForBestFit = true;
    text.resizeTextMaxSize = 60;
    const TextLines fitted = text.Layout();
    EXPECT_GT(fitted.fontSize, 20);
    EXPECT_TRUE(fitted.FitsIn(150, 100));
}

}  // namespace
}  // namespace qv::test
