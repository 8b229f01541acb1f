// The authored track (assets/segments, assets/tuning/run.json) keeps the rules the track stream,
// the branches and the hero rely on.
#include "content/SegmentLibrary.h"
#include "content/TrackEnumNames.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

using namespace qv;

namespace fs = std::filesystem;

namespace {

// Positions in library.scenes, not codes, so reordering the authored scenes means changing these
// two numbers.
constexpr int kForest = 4;
constexpr int kPit = 5;

// Reads from the source tree, so the working directory of the test run does not matter. A missing
// or malformed file makes parse throw, which fails the test.
nlohmann::json RunTuning() {
    std::ifstream in(fs::path(QV_SOURCE_DIR) / "assets/tuning/run.json");
    return nlohmann::json::parse(in);
}

// Loads the authored data afresh for each test and keeps beside it the row sizes and scene lists
// from run.json, so the checks follow the tuning instead of repeating its numbers.
class AuthoredTrack : public ::testing::Test {
protected:
    void SetUp() override {
        // Must exist before the load, since it sees only what is logged while it lives. Each line
        // becomes a failure of its own, so one run shows all complaints about the authored files.
        engine::log::Capture capture;
        library = SegmentLibrary::Load(fs::path(QV_SOURCE_DIR) / "assets");
        for (const auto& line : capture.Lines()) ADD_FAILURE() << "loading logged: " << line;
        // at() throws on a missing key, so a renamed tuning entry fails here and does not leave a
        // zero that would weaken the checks below.
        const auto terrain = RunTuning().at("TerrainController");
        rowFront = terrain.at("maxShowTerrainFront").get<int>();
        rowBack = terrain.at("maxShowTerrainBack").get<int>();
        normalScenes = terrain.at("listIndexScenesNormal").get<std::vector<int>>();
        bonusScenes = terrain.at("listIndexScenesBonus").get<std::vector<int>>();
    }

    // Every item type and piece kind used by the templates of the given scenes.
    std::set<std::string> ItemsIn(const std::vector<int>& sceneIndices) const {
        // Collects names, not counts: a piece with an item type goes in under that type, others
        // under their kind. A piece of kind "item" and type "balloon" is therefore found as
        // "balloon".
        std::set<std::string> found;
        for (const int s : sceneIndices) {
            for (const auto& code : library.scenes.at(static_cast<std::size_t>(s)).codes) {
                const auto* data = library.FindTemplate(code);
                // Unknown codes are passed over here; AlternativesAndLengthsFitTheirScenes is the
                // test that fails on them.
                if (!data) continue;
                // Both lists are searched, so a pickup that appears only among the insteads still
                // counts as present in the scene.
                for (const auto* list : {&data->displays, &data->insteads}) {
                    for (const auto& piece : *list) {
                        found.insert(piece.itemType.empty() ? piece.kind : piece.itemType);
                        if (piece.substitute) found.insert(piece.substitute->kind);
                    }
                }
                // Coin lines are kept apart from the pieces and carry no name the loops above
                // could pick up, so the name is added by hand.
                if (!data->coinLines.empty()) found.insert("coin");
            }
        }
        return found;
    }

    SegmentLibrary library;
    int rowFront = 0;
    int rowBack = 0;
    std::vector<int> normalScenes;
    std::vector<int> bonusScenes;
};

TEST_F(AuthoredTrack, HallsComeFirstAndAreLongEnoughForTheirFixedPlaces) {
    // Stops the test before the fixed positions 0 and 1 are read from a list that may be too
    // short.
    ASSERT_GE(library.templates.size(), 4u);
    // Scene 0 lays the second hall entry: "A00".
    EXPECT_EQ(library.templates[0].code, "C00");
    EXPECT_EQ(library.templates[1].code, "A00");
    // The forest hall stands centred at z 152.42 and must reach past the hero at z 0 and on toward
    // the row; the pit hall is centred at z 80.
    EXPECT_GE(library.FindTemplate("HStart")->length, 305.0f);
    // Half the length must reach back to the hero: centred at 80, a hall of 160 spans 0 to 160. In
    // the same way 305 / 2 = 152.5 reaches just past 0 from a centre of 152.42.
    EXPECT_GE(library.FindTemplate("PStart")->length, 160.0f);
    for (const auto& scene : library.scenes) {
        // These codes belong to fixed places, so no scene may offer them to a draw.
        for (const char* hall : {"HStart", "PStart", "C00", "A00"}) {
            EXPECT_EQ(std::count(scene.codes.begin(), scene.codes.end(), hall), 0) << scene.name << " lists " << hall;
        }
    }
}

TEST_F(AuthoredTrack, SceneCodeCountsLetTheRowNeverLayAShownSegmentAgain) {
    // Guards the later reads at kForest and kPit; kPit is the larger index, so one check covers
    // both.
    ASSERT_GT(library.scenes.size(), static_cast<std::size_t>(kPit));
    ASSERT_GE(normalScenes.size(), 2u);
    EXPECT_NE(std::find(normalScenes.begin(), normalScenes.end(), 0), normalScenes.end());
    for (const int s : normalScenes) {
        // Strictly more codes than the row has segments ahead leaves at least one not on show.
        // With a rowFront of 5, a scene needs 6.
        EXPECT_GT(library.scenes[static_cast<std::size_t>(s)].codes.size(), static_cast<std::size_t>(rowFront)) << s;
    }
    // The forest and pit draws leave out the first shown code and may not reuse the rest of the row.
    EXPECT_GE(library.scenes[kForest].codes.size(), static_cast<std::size_t>(rowFront + 2));
    const auto& pit = library.scenes[kPit].codes;
    // "PEnd" is left out of the count, so the minimum below has to be met by the other pit codes
    // alone.
    const auto withoutEnd = static_cast<std::size_t>(std::count_if(pit.begin(), pit.end(), [](const auto& c) { return c != "PEnd"; }));
    // The larger of two needs applies: a rowFront of 5 gives 7, so 11 decides, while a rowFront of
    // 10 gives 12.
    EXPECT_GE(withoutEnd, static_cast<std::size_t>(std::max(rowFront + 2, 11)));
    EXPECT_EQ(std::count(pit.begin(), pit.end(), "PEnd"), 1);
    // With an empty list the loop below would pass without having checked anything.
    ASSERT_FALSE(bonusScenes.empty());
    for (const int s : bonusScenes) {
        // The bonus road lays one more than the origin count backward, and then forward past it.
        EXPECT_GT(library.scenes[static_cast<std::size_t>(s)].codes.size(), static_cast<std::size_t>(rowBack + 1)) << s;
    }
}

TEST_F(AuthoredTrack, AlternativesAndLengthsFitTheirScenes) {
    for (std::size_t s = 0; s < library.scenes.size(); ++s) {
        const auto& codes = library.scenes[s].codes;
        for (const auto& code : codes) {
            const auto* data = library.FindTemplate(code);
            // Stops here for an unknown code, because the next lines dereference data.
            ASSERT_NE(data, nullptr) << code;
            EXPECT_GE(data->length, 40.0f) << code;
            EXPECT_LE(data->length, 60.0f) << code;
            if (!data->alternatives) continue;
            for (const auto& alt : *data->alternatives) {
                // An alternative must be in the list of the scene being checked. A code shared by
                // two scenes is checked against each, so its alternatives have to stand in both.
                EXPECT_NE(std::find(codes.begin(), codes.end(), alt), codes.end())
                    << code << " offers " << alt << ", which scene " << s << " does not hold";
            }
        }
    }
}

// Gathers what the normal scenes use into sets and flags, then compares at the end. A failure
// therefore says that some kind is missing from the road as a whole, not from a particular
// segment.
TEST_F(AuthoredTrack, TheMainRoadUsesEveryObstacleAndCrashKind) {
    std::set<BarrierType> barrierTypes;
    std::set<TypeFalling> crashKinds;
    std::set<TypeBarrier> contactRules;
    bool supportsWallRide = false;
    bool hasSubstitute = false;
    bool hasChanceBelow100 = false;
    bool hasAlternatives = false;
    bool hasTemplateOffMenu = false;
    std::set<std::string> codes;
    for (const int s : normalScenes) {
        // The set drops repeats, so a template shared by several scenes is looked at once and the
        // minimum of 10 counts different codes.
        for (const auto& code : library.scenes[static_cast<std::size_t>(s)].codes) codes.insert(code);
    }
    EXPECT_GE(codes.size(), 10u);
    for (const auto& code : codes) {
        const auto* data = library.FindTemplate(code);
        // has_value comes first because the list may only be read when it is there; an empty list
        // does not count as offering alternatives.
        hasAlternatives |= data->alternatives.has_value() && !data->alternatives->empty();
        hasTemplateOffMenu |= !data->supportMenu;
        for (const auto& piece : data->displays) {
            // These two flags are taken before the barrier test below, so pieces that are not
            // barriers can set them as well.
            hasSubstitute |= piece.substitute != nullptr;
            hasChanceBelow100 |= piece.percentShow < 100;
            const auto* kind = library.FindKind(piece.kind);
            if (!kind || !kind->isBarrier) continue;
            barrierTypes.insert(kind->barrierType);
            crashKinds.insert(kind->typeFalling);
            contactRules.insert(kind->typeBarrier);
            supportsWallRide |= kind->supportSkis;
        }
    }
    // The sizes must match the names listed beside them. Bringing a further kind onto the road, or
    // dropping the last use of one, changes the number.
    EXPECT_EQ(barrierTypes.size(), 7u);  // None, RockBoll, Wood, ShortStone, MidStone, HighStone, pitCoinBag
    EXPECT_EQ(crashKinds.size(), 5u);    // front, back, backScene, policeCatch, pitFall
    EXPECT_EQ(contactRules.size(), 4u);  // normal, alwaysFall, neverFall, slowSpeed
    EXPECT_TRUE(supportsWallRide);
    EXPECT_TRUE(hasSubstitute);
    EXPECT_TRUE(hasChanceBelow100);
    EXPECT_TRUE(hasAlternatives);
    EXPECT_TRUE(hasTemplateOffMenu);
    EXPECT_EQ(library.FindKind("ramp")->typeBarrier, TypeBarrier::neverFall);
    EXPECT_EQ(library.FindKind("trafficLight")->objectName, "PreTrafficLight");
}

TEST_F(AuthoredTrack, PickupsStandWhereTheirBranchesNeedThem) {
    std::vector<int> all(library.scenes.size());
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i);
    const auto everywhere = ItemsIn(all);
    // Steps through the enum by number and takes pitCar as its last value. A type placed after
    // pitCar would not be visited unless this bound moves too.
    for (int t = 0; t <= static_cast<int>(TypeItems::pitCar); ++t) {
        const auto type = static_cast<TypeItems>(t);
        const std::string name(TrackEnumNames::Name(type));
        // The forest gate is kept off authored segments and the pit car comes from the pit fade.
        const bool expected = type != TypeItems::forestGate && type != TypeItems::pitCar;
        // A set counts a name as 0 or 1, so this checks both directions: ordinary types must
        // appear somewhere, and the two exceptions must appear nowhere.
        EXPECT_EQ(everywhere.count(name), expected ? 1u : 0u) << name;
    }
    std::vector<int> offMain;
    for (const int s : all) {
        // Keeps the scenes that are not in the normal list. Balloons and road bonuses found in any
        // of them would stand off the main road.
        if (std::find(normalScenes.begin(), normalScenes.end(), s) == normalScenes.end()) offMain.push_back(s);
    }
    const auto offMainItems = ItemsIn(offMain);
    EXPECT_EQ(offMainItems.count("balloon"), 0u);
    EXPECT_EQ(offMainItems.count("roadBonus"), 0u);
    std::vector<int> notBonus;
    for (const int s : all) {
        if (std::find(bonusScenes.begin(), bonusScenes.end(), s) == bonusScenes.end()) notBonus.push_back(s);
    }
    // Bonus boxes may stand in bonus scenes alone, so the search runs over all the others.
    EXPECT_EQ(ItemsIn(notBonus).count("boxBonus"), 0u);
    EXPECT_EQ(ItemsIn(normalScenes).count("pitGate"), 1u);
    EXPECT_EQ(ItemsIn({kForest}).count("pitGate"), 1u);

    // Passing "PEnd": first the gate that makes the adders lay the old branch, then the exit.
    const auto* end = library.FindTemplate("PEnd");
    ASSERT_NE(end, nullptr);
    // -1 marks a gate that was not found, and both checks below fail on it: nextLoadAt must be at
    // least 0, and an exitAt of -1 cannot lie beyond that.
    float nextLoadAt = -1.0f;
    float exitAt = -1.0f;
    for (const auto& piece : end->displays) {
        if (piece.itemType == "nextLoadGate") nextLoadAt = piece.at;
        if (piece.itemType == "exitPitGate") exitAt = piece.at;
    }
    EXPECT_GE(nextLoadAt, 0.0f);
    EXPECT_GT(exitAt, nextLoadAt);
}

// Feeds one small set of texts with a fault of each sort. Each fault must leave its line in the
// log, while the good entries around it survive.
TEST(SegmentLibraryData, BadEntriesAreLoggedAndLeftOut) {
    const std::string pieces = R"({"pieces": {"lowBarrier": {"barrierType": "None", "size": [4, 2, 1]}}})";
    const std::string scenes = R"({"templateFiles": ["t.json", "missing.json"],
        "scenes": [{"name": "one", "codes": ["A01", "Z99", "A01"]}, {"name": "two", "codes": ["Q1"]}]})";
    const std::string templates = R"({"templates": [
        {"code": "A01", "length": -3, "displays": [
            {"kind": "lowBarrier", "lane": 4, "at": 10},
            {"kind": "spaceship", "lane": 0, "at": 20},
            {"kind": "item", "type": "diamond", "lane": 0, "at": 20}]}]})";
    engine::log::Capture capture;
    // The scenes text names two template files but only t.json is handed over, which is what calls
    // forth the "missing.json" line.
    const auto library = SegmentLibrary::FromTexts(pieces, scenes, {{"t.json", templates}});
    const struct {
        const char* fragment;
    } expectedLines[] = {{"missing.json"}, {"length must be positive"}, {"lane 4"}, {"spaceship"}, {"diamond"},
                         {"\"Z99\""}, {"\"Q1\""}, {"has no codes"}};
    for (const auto& line : expectedLines) EXPECT_TRUE(capture.Contains(line.fragment)) << line.fragment;
    ASSERT_EQ(library.templates.size(), 1u);
    // The authored -3 is not kept; the template stays in the library with a length of 50.
    EXPECT_FLOAT_EQ(library.templates[0].length, 50.0f);
    ASSERT_EQ(library.templates[0].displays.size(), 1u);
    // Three pieces went in, each with a fault, and a single one remains, standing in lane 0.
    EXPECT_EQ(library.templates[0].displays[0].lanes, std::vector<int>{0});
    // "Z99" is removed from between the two "A01" entries; the order and the repeat of the others
    // are kept.
    EXPECT_EQ(library.scenes[0].codes, (std::vector<std::string>{"A01", "A01"}));
    // Losing "Q1" leaves the second scene without codes, but the scene itself stays in the list,
    // so the positions of scenes do not shift.
    EXPECT_TRUE(library.scenes[1].codes.empty());

    engine::log::Capture broken;
    // Texts that cannot be parsed give an empty library and a log line instead of an exception.
    const auto empty = SegmentLibrary::FromTexts("not json", "{", {});
    EXPECT_TRUE(broken.Contains("pieces.json is not a JSON object"));
    EXPECT_TRUE(empty.templates.empty());
    EXPECT_TRUE(empty.scenes.empty());
}

}  // namespace
