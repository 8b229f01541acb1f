// The count-up of a number text with its pulse.
#include "screens/EffectUpScore.h"

#include "tests/support/game/GameSandbox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

class EffectUpScoreTest : public test::GameTest {
protected:
    engine::Text* text = nullptr;
    EffectUpScore* effect = nullptr;

    void SetUp() override {
        auto& object = sandbox.World().CreateObject("score");
        text = &object.AddComponent<engine::Text>();
        text->fontSize = 30;
        text->color = glm::vec4(1.0f);
        effect = &object.AddComponent<EffectUpScore>();
        // With longer frames several count steps would fall into one StepFrame, and the sizes
        // sampled after each frame would skip values.
        sandbox.Driver().SetFrameSeconds(0.02);  // one physics step a frame
        sandbox.Driver().StepFrame();
    }
};

TEST_F(EffectUpScoreTest, CountsToItsTargetInTenStepsWithAPulseThatReturnsToRest) {
    effect->StartEffect(1234567.0f, false, 0.0f, true);
    // Sampling comes after the step, so the first entry is already 31 and not the resting 30.
    std::vector<int> sizes;
    for (int step = 0; step < 10; ++step) {
        sandbox.Driver().StepFrame();
        sizes.push_back(text->fontSize);
    }
    EXPECT_EQ(text->text, "1,234,567");
    EXPECT_FALSE(effect->mesEffect);
    // Grows for four steps (to 80 % of the pulse), holds one, shrinks for four, rests on the tenth.
    EXPECT_EQ(sizes, (std::vector<int>{31, 32, 33, 34, 34, 33, 32, 31, 30, 30}));
    EXPECT_EQ(text->color, glm::vec4(1.0f));
    sandbox.Driver().StepFrame();
    EXPECT_EQ(text->text, "1,234,567");  // nothing moves once it ended
}

TEST_F(EffectUpScoreTest, FormatsAndStartingPoints) {
    const struct {
        const char* name;
        const char* shown;
        float score;
        bool shortForm;
        // Counts only for the short and comma forms. The plain form starts from the number in the
        // text: "1,000" to 2000 is 1500 halfway, although from is 5.
        float from;
        bool comma;
        const char* halfway;  // after five steps
        const char* end;
    } cases[] = {
        {"plain, from the number shown", "1,000", 2000.0f, false, 5.0f, false, "1500", "2000"},
        {"plain, counting down", "300", 100.0f, false, 0.0f, false, "200", "100"},
        {"a text showing no number starts at 0", "x", 10.0f, false, 0.0f, false, "5", "10"},
        {"short form from the given start", "", 5000.0f, true, 1000.0f, false, "3K", "5K"},
        {"comma form from the given start", "", 1000.0f, false, 0.0f, true, "500", "1,000"},
    };
    // One effect serves all cases; the 5 + 5 frames finish each count before the next one starts.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Must be set before StartEffect, since the plain form takes its starting number from this
        // text.
        text->text = c.shown;
        effect->StartEffect(c.score, c.shortForm, c.from, c.comma);
        // Halfway is the mean of start and target: 1000 and 5000 give 3000, shown as "3K".
        sandbox.Driver().StepFrames(5);
        EXPECT_EQ(text->text, c.halfway);
        sandbox.Driver().StepFrames(5);
        EXPECT_EQ(text->text, c.end);
    }
}

}  // namespace
}  // namespace qv
