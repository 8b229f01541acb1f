// Reading clips and controllers from JSON: what loads, and what bad data gives.
#include "engine/animation/AnimationLoader.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

using namespace engine;

// Parses clip and controller texts held in the code and checks both what loads and what is
// dropped. Errors have two levels: a bad entry is logged and left out while its neighbours load,
// whereas a text that cannot be used at all gives a null controller or an empty clip list. The
// second name passed to the loader appears in the log, which is how the checks tell the sources
// apart.
TEST(AnimationLoader, ReadsClipsWithTheirWrapEventsAndKeys) {
    const auto clips = AnimationLoader::ClipsFromText(R"({"clips": [
        {"name": "Count", "length": 1, "loop": true,
         "events": [{"time": 0.5, "function": "UpdateValueCount", "int": 2}, {"function": "Begin", "text": "go"}],
         "tracks": [{"path": "Number", "property": "scale", "keys": [[0, [1, 1, 1]], [1, [2, 2, 2]]]}]},
        {"name": "Still", "length": 0.3}]})",
                                                      "count.json");
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0]->wrapMode(), WrapMode::Loop);
    // Leaving out "loop" gives a clip that plays once.
    EXPECT_EQ(clips[1]->wrapMode(), WrapMode::Once);
    ASSERT_EQ(clips[0]->events().size(), 2u);
    EXPECT_EQ(clips[0]->events()[0].function, "Begin") << "events are kept in time order (no time: 0)";
    // The event at 0.5 is written first but sorts behind the one at 0, hence index 1; its "int"
    // value becomes the argument.
    EXPECT_EQ(clips[0]->events()[1].argument, MessageArg(2));
}

// One text holds many faults at once, so the counts below show that no fault takes valid entries
// down with it.
TEST(AnimationLoader, BadEntriesAreLoggedAndLeftOutAndTheRestLoads) {
    const log::Capture capture;
    const auto controller = AnimationLoader::ControllerFromText(R"({
        "name": "Broken",
        "clips": [{"name": "Open", "length": 0.5,
                   "tracks": [{"property": "scale", "keys": [[0, "big"]]}, {"property": "wobble", "keys": []}]},
                  {"length": 1}, {"name": "NoLength"}],
        "states": [{"name": "Closed"}, {"name": "Opening", "clip": "Open"}, {"name": "Lost", "clip": "Missing"}, {"name": "Closed"}],
        "transitions": [{"from": "Closed", "to": "Opening", "trigger": "TriOpen"},
                        {"from": "Closed", "to": "Nowhere", "trigger": "TriOpen"},
                        {"from": "Opening", "to": "Closed"}],
        "entry": "Nowhere"})",
                                                                "broken.json");
    ASSERT_NE(controller, nullptr);
    // Closed, Opening and Lost remain.
    EXPECT_EQ(controller->stateCount(), 3) << "the second 'Closed' is left out";
    EXPECT_EQ(controller->transitions().size(), 1u) << "an unknown state and a transition without a condition";
    EXPECT_EQ(controller->state(controller->entryState()).name, "Closed") << "an unknown entry keeps the first state";
    // A state whose clip is unknown is kept without a clip, not dropped, so code that plays states
    // has to allow for null.
    EXPECT_EQ(controller->state(controller->FindState("Lost")).clip, nullptr);
    EXPECT_TRUE(controller->HasTrigger("TriOpen"));
    EXPECT_TRUE(capture.Contains("broken.json"));
    EXPECT_TRUE(capture.Contains("wobble"));
    EXPECT_TRUE(capture.Contains("NoLength"));
    EXPECT_TRUE(capture.Contains("'Missing'"));
    EXPECT_TRUE(capture.Contains("Nowhere"));
    EXPECT_TRUE(capture.Contains("no condition"));

    EXPECT_EQ(AnimationLoader::ControllerFromText("{ not json", "torn.json"), nullptr);
    // This is valid JSON, but an array where an object is needed.
    EXPECT_TRUE(AnimationLoader::ClipsFromText("[1, 2]", "list.json").empty());
    EXPECT_TRUE(capture.Contains("torn.json"));
    EXPECT_EQ(AnimationLoader::ControllerFromFile("/nonexistent/controller.json"), nullptr);
}
