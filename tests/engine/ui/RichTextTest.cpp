// Rich-text tags and colour names: what a Text's string shows and in which style.
#include "engine/core/Log.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextColourNames.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

using namespace engine;

namespace {

// An unstyled run shows in Describe as 4080bfff: 0.25 * 255 + 0.5 = 64.25 is cut to 64 (40), 128
// gives 80 and 191.75 gives bf. The three channels differ, so a swapped one would show.
const glm::vec4 kBase{0.25f, 0.5f, 0.75f, 1.0f};

// The runs as "text:rrggbbaa:flags:size" joined by " | ", flags b and i.
std::string Describe(const std::vector<TextRun>& runs) {
    std::string out;
    for (const TextRun& run : runs) {
        char colour[16];
        // The cast drops the fraction, so adding a half first rounds to the nearest byte; it
        // expects channels within 0 to 1.
        const auto byte = [](float v) { return static_cast<unsigned>(v * 255.0f + 0.5f); };
        std::snprintf(colour, sizeof colour, "%02x%02x%02x%02x", byte(run.color.r), byte(run.color.g), byte(run.color.b),
                      byte(run.color.a));
        // An unset flag adds nothing, so a plain run has two colons between colour and size, as in
        // "Stela:008000ff::20".
        out += (out.empty() ? "" : " | ") + run.text + ":" + colour + ":" + (run.bold ? "b" : "") +
               (run.italic ? "i" : "") + ":" + std::to_string(run.size);
    }
    return out;
}

TEST(RichText, TagsAndColourNamesGiveStyledRuns) {
    const struct {
        const char* text;
        const char* runs;
    } cases[] = {
        // The tutorial's names: lime is the bright green, green the dark one.
        {"use <color=lime>HOVERBOARD</color>", "use :4080bfff::20 | HOVERBOARD:00ff00ff::20"},
        {"<color=green>Stela</color>", "Stela:008000ff::20"},
        {"<color=orange>KEYS</color>", "KEYS:ffa500ff::20"},
        {"<color=Gold>x</color><color=\"teal\">y</color>", "x:ffd700ff::20 | y:008080ff::20"},
        {"<color=#F00>a</color><color=#0F08>b</color>", "a:ff0000ff::20 | b:00ff0088::20"},
        {"<color=#FF000080>a</color><color=#1a2B3c>b</color>", "a:ff000080::20 | b:1a2b3cff::20"},
        // Nested: the inner colour ends at its own closing tag.
        {"<color=red>a<color=blue>b</color>c</color>", "a:ff0000ff::20 | b:0000ffff::20 | c:ff0000ff::20"},
        {"<b>bold <i>both</i></b> <i>slant", "bold :4080bfff:b:20 | both:4080bfff:bi:20 |  :4080bfff::20 | slant:4080bfff:i:20"},
        {"<size=40>big</size>", "big:4080bfff::40"},
        // Not tags: shown as written.
        {"<size=big>x</b> <weird>", "<size=big>x</b> <weird>:4080bfff::20"},
        {"</color>1 < 2 > 0", "</color>1 < 2 > 0:4080bfff::20"},
    };
    // Comparing the whole description also pins the number of runs and where each one ends.
    // Describe returns a std::string, so this compares characters and not pointers.
    for (const auto& c : cases) EXPECT_EQ(Describe(RichText::Parse(c.text, kBase, 20)), c.runs) << c.text;
}

TEST(RichText, AColourTagWithNoColourIsLoggedAndNeverShown) {
    // The capture has to exist before the loop, because the message looked for at the end is
    // logged while the cases run.
    log::Capture capture;
    const struct {
        const char* text;
        const char* plain;
    } cases[] = {
        {"Get <color=notacolour>HOVERBIKE</color> now", "Get HOVERBIKE now"},
        {"<color=#GG0000>x</color>", "x"},
        {"<color=#12345>x</color>", "x"},
        {"<color=>x</color>", "x"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RichText::Strip(c.text), c.plain) << c.text;
        // A bad colour leaves its text in the base colour, while Strip above shows that both the
        // opening and closing tags are gone.
        for (const TextRun& run : RichText::Parse(c.text, kBase, 20)) EXPECT_EQ(run.color, kBase) << c.text;
    }
    EXPECT_TRUE(capture.Contains("notacolour"));
}

TEST(RichText, SizeTagsScaleToTheRenderersUnits) {
    const auto runs = RichText::Parse("a<size=40>b</size>", kBase, 10, 0.5f);
    // Stops the test here if the split is wrong, since the lines below index both runs.
    ASSERT_EQ(runs.size(), 2u);
    // Only the tag's size takes the 0.5 factor: 40 becomes 20, while the base 10 passes through
    // unchanged.
    EXPECT_EQ(runs[0].size, 10);  // the base size is already the renderer's
    EXPECT_EQ(runs[1].size, 20);
}

TEST(TextColourNames, EveryColourTheGamesTextsUseIsKnown) {
    const std::filesystem::path root(QV_SOURCE_DIR);
    std::set<std::string> values;
    // Group 1 takes everything up to the next ">", so any quotes around a value stay part of it.
    const std::regex tag("<color=([^>]*)>");
    for (const auto* file : {"assets/lang/all_languages.json", "assets/json/language.json"}) {
        std::ifstream in(root / file);
        ASSERT_TRUE(in) << file;
        std::stringstream text;
        text << in.rdbuf();
        // The regex iterators point into this string, so it needs a name and must outlive the
        // loop; a temporary would leave them dangling.
        const std::string s = text.str();
        for (std::sregex_iterator it(s.begin(), s.end(), tag), end; it != end; ++it) values.insert((*it)[1]);
    }
    // Shows that the scan found tags; with an empty set the loop below would pass without checking
    // anything.
    EXPECT_TRUE(values.count("lime"));
    for (const std::string& value : values) {
        EXPECT_EQ(RichText::Strip("<color=" + value + ">x</color>"), "x") << value;
        // Hex values are not names, so only the Strip check covers them.
        if (value[0] != '#') {
            EXPECT_TRUE(TextColourNames::Find(value)) << value;
        }
    }
    EXPECT_FALSE(TextColourNames::Find("nope"));
    EXPECT_EQ(TextColourNames::Find("LIME"), glm::vec4(0, 1, 0, 1));
    // The comparison is exact, so the expected colour is written as bytes divided by 255 instead
    // of rounded decimals.
    EXPECT_EQ(TextColourNames::Find("aliceblue"), glm::vec4(240, 248, 255, 255) / 255.0f);
    EXPECT_EQ(TextColourNames::Find("yellowgreen"), glm::vec4(154, 205, 50, 255) / 255.0f);
}

}  // namespace
