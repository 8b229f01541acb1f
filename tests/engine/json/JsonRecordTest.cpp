/*
 * Tests for writing structs to JSON and reading them back, with Sample holding the field kinds
 * under test and Filled giving a well-filled instance. Writing is compared with exact text, and
 * round trips are compared down to the bits of the floating-point values. Reading is lenient about
 * content and strict about syntax: a missing or wrongly typed field keeps its default, while
 * malformed text gives an error value. log::Capture shows which problems were reported, and the
 * last tests cover replacement of ill-formed UTF-8.
 */
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/json/Json.h"
#include "engine/json/Utf8.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

using namespace engine;

namespace {

struct Row {
    int id = 0;
    std::string name;
    // The order of this list is the order of the keys in the written text.
    QV_JSON_FIELDS(Row, id, name)
};

// Several defaults are not zero (7, 0.5, "x"), so a field that kept its default can be told from
// one that was reset to zero.
struct Sample {
    int count = 7;
    std::int64_t stamp = 0;
    float speed = 0.5f;
    double ratio = 0.0;
    bool on = false;
    std::string text = "x";
    Row best;
    std::vector<Row> rows;
    std::vector<int> ints;
    std::vector<std::string> names;
    std::vector<std::vector<int>> grid;
    QV_JSON_FIELDS(Sample, count, stamp, speed, ratio, on, text, best, rows, ints, names, grid)
};

// EXPECT_EQ needs this for best, and the vector comparison needs it for rows.
bool operator==(const Row& a, const Row& b) { return a.id == b.id && a.name == b.name; }

void ExpectSame(const Sample& a, const Sample& b) {
    EXPECT_EQ(a.count, b.count);
    EXPECT_EQ(a.stamp, b.stamp);
    // Bits are compared because == takes -0.0 and 0.0 as equal and would hide a lost sign.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(a.speed), std::bit_cast<std::uint32_t>(b.speed));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(a.ratio), std::bit_cast<std::uint64_t>(b.ratio));
    EXPECT_EQ(a.on, b.on);
    EXPECT_EQ(a.text, b.text);
    EXPECT_EQ(a.best, b.best);
    EXPECT_EQ(a.rows, b.rows);
    EXPECT_EQ(a.ints, b.ints);
    EXPECT_EQ(a.names, b.names);
    EXPECT_EQ(a.grid, b.grid);
}

// Each field differs from its default, so one skipped by the writer or the reader shows up in
// ExpectSame.
Sample Filled() {
    Sample s;
    s.count = -42;
    s.stamp = 9007199254740993;  // 2^53 + 1: a double would turn it into ...992
    s.speed = 0.1f;
    s.ratio = 0.1;
    s.on = true;
    s.text = "Zoë \"quoted\"\n\t\\ 中文 😀";
    s.best = {3, "best"};
    s.rows = {{1, "a"}, {2, ""}};
    s.ints = {1, -2, std::numeric_limits<int>::max()};
    s.names = {"", "b"};
    // The empty inner list must survive as a list of its own, not vanish from between its
    // neighbours.
    s.grid = {{1, 2}, {}, {3}};
    return s;
}

}  // namespace

TEST(JsonWrite, KeysInFieldOrderCompactExactNumbers) {
    const std::string expected =
        R"({"count":-42,"stamp":9007199254740993,"speed":0.1,"ratio":0.1,"on":true,)"
        R"("text":"Zoë \"quoted\"\n\t\\ 中文 😀","best":{"id":3,"name":"best"},)"
        R"("rows":[{"id":1,"name":"a"},{"id":2,"name":""}],"ints":[1,-2,2147483647],"names":["","b"],)"
        R"("grid":[[1,2],[],[3]]})";
    // The float 0.1f must come out as 0.1; widened to double first it would print as
    // 0.10000000149011612.
    EXPECT_EQ(json::ToJson(Filled()), expected);
}

TEST(JsonWrite, ExtremesAndNonFiniteValues) {
    Sample s;
    s.stamp = std::numeric_limits<std::int64_t>::min();
    s.speed = std::numeric_limits<float>::infinity();  // JSON has no infinity: written as null
    s.ratio = std::numeric_limits<double>::quiet_NaN();
    // The length is given because the text holds a NUL, where a plain C string would end after
    // "a".
    s.text = std::string("a\0b\x1f", 4);
    const std::string text = json::ToJson(s);
    EXPECT_NE(text.find(R"("stamp":-9223372036854775808)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("speed":null,"ratio":null)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("text":"a\u0000b\u001f")"), std::string::npos) << text;

    // null reads back as "missing": the defaults stay.
    const auto back = json::FromJson<Sample>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->stamp, std::numeric_limits<std::int64_t>::min());
    // Sample's own default returns here, not the infinity that was written.
    EXPECT_EQ(back->speed, 0.5f);
    EXPECT_EQ(back->text, s.text);
}

TEST(JsonRoundTrip, EveryFieldKindComesBackExactly) {
    const Sample original = Filled();
    const auto back = json::FromJson<Sample>(json::ToJson(original));
    ASSERT_TRUE(back) << back.Error();
    ExpectSame(original, *back);
}

TEST(JsonRoundTrip, ShortestFloatsReadBackBitForBit) {
    // Edge values first, then random bit patterns (subnormals, huge and tiny exponents): the
    // shortest form must still name exactly the same float and double.
    std::vector<std::pair<float, double>> values = {
        {-0.0f, -0.0},
        {std::numeric_limits<float>::denorm_min(), std::numeric_limits<double>::denorm_min()},
        {std::numeric_limits<float>::max(), std::numeric_limits<double>::max()},
        {std::numeric_limits<float>::lowest(), std::numeric_limits<double>::lowest()},
        {1e20f, 1e300},
        {123456790000.0f, 9007199254740993.0},
    };
    // A fixed seed keeps the values the same on each run, so a failure can be repeated.
    Random random(2024);
    for (int i = 0; i < 5000; ++i) {
        const auto bits = random.NextU64();
        // The float takes the low 32 bits and the double all 64 of the same draw.
        values.emplace_back(std::bit_cast<float>(static_cast<std::uint32_t>(bits)), std::bit_cast<double>(bits));
    }
    for (const auto& [speed, ratio] : values) {
        Sample s;
        s.speed = speed;
        s.ratio = ratio;
        // Random bits can form infinity or NaN, which are written as null and so cannot come back.
        if (!std::isfinite(s.speed) || !std::isfinite(s.ratio)) {
            continue;
        }
        const std::string text = json::ToJson(s);
        const auto back = json::FromJson<Sample>(text);
        ASSERT_TRUE(back);
        ASSERT_EQ(std::bit_cast<std::uint32_t>(back->speed), std::bit_cast<std::uint32_t>(s.speed)) << text;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(back->ratio), std::bit_cast<std::uint64_t>(s.ratio)) << text;
    }
}

// The nested object follows the same rule as the outer one: best takes its name from the text,
// keeps id 0 and skips "more".
TEST(JsonRead, MissingKeepsDefaultsAndUnknownIsIgnoredQuietly) {
    log::Capture capture;
    const auto read = json::FromJson<Sample>(R"({"text":"y","extra":{"deep":[1,2]},"best":{"name":"n","more":1}})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->count, 7);
    EXPECT_EQ(read->speed, 0.5f);
    EXPECT_EQ(read->text, "y");
    EXPECT_EQ(read->best.id, 0);
    EXPECT_EQ(read->best.name, "n");
    EXPECT_TRUE(read->rows.empty());
    EXPECT_TRUE(capture.Lines().empty());
}

TEST(JsonRead, WrongTypeKeepsTheDefaultAndNamesThePath) {
    struct Case {
        const char* text;
        const char* loggedPath;
    };
    // Numbers are not bent to fit an integer field: 2.5 is not cut to 2, 1e3 is refused although
    // it is whole, and 4294967296 (2^32) must not wrap to 0.
    const Case cases[] = {
        {R"({"count":"7"})", "count"},
        {R"({"count":2.5})", "count"},
        {R"({"count":4294967296})", "count"},  // past the 32-bit range
        {R"({"stamp":1e3})", "stamp"},
        {R"({"speed":1e300})", "speed"},       // past the float range
        {R"({"on":1})", "on"},
        {R"({"text":5})", "text"},
        {R"({"best":[]})", "best"},
        {R"({"rows":{}})", "rows"},
        {R"({"rows":[{"id":1},{"id":"2"}]})", "rows[1].id"},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so a line logged for an earlier one cannot satisfy the
        // check.
        log::Capture capture;
        const auto read = json::FromJson<Sample>(c.text, "test table");
        // A wrong type is only logged; the read as a whole still succeeds.
        ASSERT_TRUE(read) << c.text;
        const Sample defaults;
        EXPECT_EQ(read->count, defaults.count) << c.text;
        EXPECT_EQ(read->stamp, defaults.stamp) << c.text;
        EXPECT_EQ(read->speed, defaults.speed) << c.text;
        EXPECT_EQ(read->on, defaults.on) << c.text;
        EXPECT_EQ(read->text, defaults.text) << c.text;
        EXPECT_TRUE(capture.Contains(std::string("test table: ") + c.loggedPath + " should be")) << c.text;
    }
}

// A bad element holds its place, so later ones keep their index: "x" becomes 0 between 1 and 3,
// and the 7 among the rows becomes a default Row.
TEST(JsonRead, WrongElementsOfAListBecomeDefaultsInPlace) {
    log::Capture capture;
    const auto read = json::FromJson<Sample>(R"({"ints":[1,"x",3],"rows":[{"id":4},7,{"id":5}]})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->ints, (std::vector<int>{1, 0, 3}));
    ASSERT_EQ(read->rows.size(), 3u);
    EXPECT_EQ(read->rows[0].id, 4);
    EXPECT_EQ(read->rows[1].id, 0);
    EXPECT_EQ(read->rows[2].id, 5);
    EXPECT_TRUE(capture.Contains("ints[1]"));
    EXPECT_TRUE(capture.Contains("rows[1]"));
}

TEST(JsonRead, MalformedTextIsAnErrorValueNeverAThrow) {
    // The list, the number and null are valid JSON, but the top level must be an object to fill a
    // struct.
    const char* const cases[] = {
        "", "   ", "{", R"({"count":})", R"({"count":1,})", R"({"count":1} trailing)", "[1,2]", "42", "null",
        R"({"text":"unterminated)", "{'single':1}",
    };
    for (const char* text : cases) {
        log::Capture capture;
        auto read = json::FromJson<Sample>(text, "broken");
        EXPECT_FALSE(read) << text;
        EXPECT_FALSE(read.Error().empty()) << text;
        EXPECT_TRUE(capture.Contains("json broken:")) << text;
        // A failed read lets the caller fall back to a default Sample, whose count is 7.
        EXPECT_EQ(std::move(read).ValueOr(Sample{}).count, 7);
    }
}

TEST(JsonUtf8, InvalidBytesAreReplacedWhenWritingAndReading) {
    Sample s;
    s.text = "ok\xFF\xE2\x82!";  // a stray byte, then a cut-off three-byte sequence
    s.names = {"\xC0\x80"};       // an overlong NUL: two ill-formed bytes
    const std::string text = json::ToJson(s);
    // Two replacements are expected: one for the stray FF, one for E2 82 together.
    EXPECT_NE(text.find("\"ok\xEF\xBF\xBD\xEF\xBF\xBD!\""), std::string::npos) << text;
    EXPECT_NE(text.find("[\"\xEF\xBF\xBD\xEF\xBF\xBD\"]"), std::string::npos) << text;

    log::Capture capture;
    // F5 can never start a sequence, so it alone is replaced; the z and the following field are
    // read as usual.
    const auto read = json::FromJson<Sample>("{\"text\":\"a\xF5z\",\"count\":3}", "bytes");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->text, "a\xEF\xBF\xBDz");
    EXPECT_EQ(read->count, 3);
    EXPECT_TRUE(capture.Contains("not valid UTF-8"));
}

// Bytes that begin a valid sequence but break off share one replacement; a byte that cannot belong
// to one gets its own. F0 9F 98 is a good start, so one. In ED A0 80 the A0 may not follow ED, so
// each of the three bytes is replaced.
TEST(JsonUtf8, ReplacementFollowsMaximalSubparts) {
    struct Case {
        std::string in;
        std::string out;
    };
    const std::string r = "\xEF\xBF\xBD";
    // The literal before "A" is split because A is a hex digit and would be read as part of the
    // \x82 escape.
    const Case cases[] = {
        {"plain ascii", "plain ascii"},
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},  // valid four-byte emoji kept
        {"\xE2\x82" "A", r + "A"},                  // one cut-off sequence: one replacement
        {"\xC0\x80", r + r},                        // overlong lead is never valid
        {"\xED\xA0\x80", r + r + r},                // a surrogate
        {"\xF4\x90\x80\x80", r + r + r + r},        // above U+10FFFF
        {"\xF0\x9F\x98", r},                        // cut off at the end
        {"\x80", r},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8::ReplaceInvalid(c.in), c.out);
        // Text counts as valid exactly when replacement leaves it unchanged, which ties the two
        // functions together.
        EXPECT_EQ(utf8::IsValid(c.in), c.in == c.out);
    }
}
