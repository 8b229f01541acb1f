// The asset reader: typed values by path, and one warning for each bad value that names the
// file, the path and the value used instead.
#include "content/AssetJson.h"

#include "tests/support/TempFolder.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace qv {
namespace {

using Need = AssetJson::Need;

// One row of the table below: text is the whole content of the file, what labels a failure, and
// warning is a fragment looked for in the logged line, not the full line.
struct BadValue {
    const char* what;
    const char* text;
    // Reads the bad value and says whether the fallback came back.
    std::function<bool(const AssetJson&)> readGivesFallback;
    const char* warning;
};

// Runs each row through the same steps: parse the text, read the bad value twice, then look at the
// log. The fallback must come back both times, but the warning may appear only once.
TEST(AssetJson, EachBadValueGivesItsFallbackWithOneWarningNamingFileAndPath) {
    // The rows also pin the wording. Numbers print in short form (9.1f as 9.1, 5.0f as 5), a
    // string keeps its quotes, and a path is spelled from the top of the file even when read
    // through a view, as in heroes[1].scale. The "loop" row shows that Need::optional excuses a
    // missing key but not a wrong type.
    const BadValue cases[] = {
            {"missing key", R"({"speed": 1})",
             [](const AssetJson& f) { return f.Get("height", 5.0f) == 5.0f; }, "t.json: height is missing; 5 is used"},
            {"wrong type", R"({"speed": "fast"})",
             [](const AssetJson& f) { return f.Get("speed", 9.1f) == 9.1f; },
             R"(t.json: speed is "fast", not a number; 9.1 is used)"},
            {"out of range", R"({"speed": -3})",
             [](const AssetJson& f) { return f.Get("speed", 2.0f, {0.0, 10.0}) == 2.0f; },
             "t.json: speed is -3, outside 0 to 10; 2 is used"},
            {"a fraction where a count is asked", R"({"count": 2.5})",
             [](const AssetJson& f) { return f.Get("count", 7) == 7; },
             "t.json: count is 2.5, not a whole number; 7 is used"},
            {"deep in objects and arrays", R"({"o": {"l": [1, "x"]}})",
             [](const AssetJson& f) { return f.Get("o.l[1]", 4) == 4; },
             R"(t.json: o.l[1] is "x", not a whole number; 4 is used)"},
            {"an element of a list view", R"({"heroes": [{"scale": 1}, {"scale": true}]})",
             [](const AssetJson& f) { return f.List("heroes").at(1).Get("scale", 1.5f) == 1.5f; },
             "t.json: heroes[1].scale is true, not a number; 1.5 is used"},
            {"a vector one short", R"({"point": [1, 2]})",
             [](const AssetJson& f) { return f.Get("point", glm::vec3(1, 2, 3)) == glm::vec3(1, 2, 3); },
             "t.json: point is [1,2], not three numbers; [1, 2, 3] is used"},
            {"an object that is not one", R"({"block": 3})",
             [](const AssetJson& f) { return f.Object("block", Need::required, "an empty block").Get("a", 1) == 1; },
             "t.json: block is 3, not an object; an empty block is used"},
            {"a wrong type where the key may be left out", R"({"loop": "yes"})",
             [](const AssetJson& f) { return !f.Get("loop", false, Need::optional); },
             R"(t.json: loop is "yes", not true or false; false is used)"},
            {"malformed file", R"({"speed": 1,)",
             [](const AssetJson& f) { return f.Get("speed", 3.0f) == 3.0f && f.List("list").empty(); },
             "t.json is not a JSON object; the built-in values are used"},
            {"not an object at the top", "[1, 2]", [](const AssetJson& f) { return f.Get("speed", 3) == 3; },
             "t.json is not a JSON object"},
    };
    for (const BadValue& c : cases) {
        // A fresh capture for each row keeps the counts apart. It starts before the parse, so a
        // warning raised there is counted too.
        const engine::log::Capture log;
        const AssetJson file = AssetJson::FromText(c.text, "t.json");
        EXPECT_TRUE(c.readGivesFallback(file)) << c.what;
        // The second read must give the fallback again without adding a line, which the count
        // below checks.
        EXPECT_TRUE(c.readGivesFallback(file)) << c.what << " (read again)";
        // This has to stop the test on a mismatch, since front() on an empty list is undefined. In
        // the malformed row the count covers two different reads, speed and list: one warning
        // speaks for the whole file.
        ASSERT_EQ(log.Lines().size(), 1u) << c.what;
        EXPECT_NE(log.Lines().front().find(c.warning), std::string::npos) << c.what << ": " << log.Lines().front();
    }
}

// The folder is empty, so the load itself fails. The result is still a usable object whose reads
// fall through to their fallbacks.
TEST(AssetJson, AMissingFileIsOneWarningAndEveryReadGivesItsFallback) {
    const test::TempFolder assets;
    const engine::log::Capture log;
    const AssetJson file = AssetJson::Load(assets.Path(), "tuning/none.json");
    EXPECT_FALSE(file.IsReadable());
    // Taking a sub-object of an unreadable file gives a view that can be read in turn. Neither
    // step adds a warning, as the single line expected below shows.
    EXPECT_EQ(file.Object("HeroController").Get("speedJumpNormal", 9.1f), 9.1f);
    EXPECT_EQ(file.Get("list", std::vector<int>{1, 2}), (std::vector<int>{1, 2}));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("tuning/none.json cannot be read"));
}

// The fallbacks here mostly differ from the stored values (0 against 12.5, "nobody" against
// "Ada"), so a reader that returned its fallback would be caught.
TEST(AssetJson, ReadsTypedValuesByPathAndLeavesOptionalKeysQuiet) {
    const test::TempFolder assets;
    std::filesystem::create_directories(assets / "tuning");
    test::WriteFile(assets / "tuning" / "good.json", R"({
        "Hero": {"speed": 12.5, "count": 5.0, "on": true, "name": "Ada", "point": [0, 6.5, -9], "pair": [15, 30],
                 "codes": ["A00", "C00"], "lanes": [-1, 0, 1], "weights": [0.5, 2]},
        "heroes": [{"code": "001"}, {"code": "002"}],
        "pieces": {"b": {"size": 2}, "a": {"size": 1}},
        "gone": null
    })");
    // Covers the load and all the reads that follow; the last line of the test expects it to be
    // empty.
    const engine::log::Capture log;
    const AssetJson file = AssetJson::Load(assets.Path(), "tuning/good.json");
    ASSERT_TRUE(file.IsReadable());
    // A view remembers its place in the file, which is where the paths in warnings come from.
    const AssetJson hero = file.Object("Hero");
    EXPECT_EQ(hero.Where(), "Hero");
    EXPECT_FLOAT_EQ(hero.Get("speed", 0.0f, {0.0, 100.0}), 12.5f);
    EXPECT_EQ(hero.Get("count", 0), 5);  // a whole number written with a point is a count
    EXPECT_TRUE(hero.Get("on", false));
    EXPECT_EQ(hero.Get("name", "nobody"), "Ada");
    EXPECT_EQ(hero.Get("point", glm::vec3(0.0f)), glm::vec3(0.0f, 6.5f, -9.0f));
    EXPECT_EQ(hero.Get("pair", glm::vec2(0.0f)), glm::vec2(15.0f, 30.0f));
    EXPECT_EQ(hero.Get("codes", std::vector<std::string>{}), (std::vector<std::string>{"A00", "C00"}));
    // For a list the limits hold for each element, and both ends are included: -1 and 1 pass with
    // limits of -1 to 1.
    EXPECT_EQ(hero.Get("lanes", std::vector<int>{}, {-1.0, 1.0}), (std::vector<int>{-1, 0, 1}));
    // The 2 is written without a point and still reads as a float, the reverse of 5.0 being read
    // as a count above.
    EXPECT_EQ(hero.Get("weights", std::vector<float>{}), (std::vector<float>{0.5f, 2.0f}));
    EXPECT_EQ(file.Get("Hero.speed", 0.0f), 12.5f);
    // Indices in a path count from 0, so [1] is the second entry, "002".
    EXPECT_EQ(file.Get("heroes[1].code", ""), "002");

    const auto heroes = file.List("heroes");
    ASSERT_EQ(heroes.size(), 2u);
    EXPECT_EQ(heroes[0].Get("code", ""), "001");
    // The file writes b before a, yet a comes first here. Callers can rely on sorted keys but not
    // on the order of writing.
    const auto pieces = file.Object("pieces").Members();
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].first, "a");  // key order
    EXPECT_EQ(pieces[1].second.Get("size", 0), 2);

    EXPECT_FALSE(file.Has("gone"));  // null counts as absent
    // Need::optional is what keeps this quiet; a missing key read without it logs a warning, as in
    // the first row of the table above.
    EXPECT_EQ(file.Get("gone", 4, Need::optional), 4);
    EXPECT_EQ(hero.Get("absent", 3.0f, Need::optional), 3.0f);
    EXPECT_TRUE(file.List("absent", Need::optional).empty());
    // An absent optional object comes back as a view that can be asked IsObject, not as an error.
    EXPECT_FALSE(file.Object("absent", Need::optional).IsObject());
    // gtest evaluates the streamed part only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

}  // namespace
}  // namespace qv
