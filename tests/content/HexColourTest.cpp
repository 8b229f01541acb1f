/*
 * Runs HexColour::Parse over a table of accepted and refused strings, where an empty optional
 * marks a refusal.
 */
#include "content/HexColour.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(HexColour, ReadsSixOrEightDigitsAndRefusesAnythingElse) {
    const struct {
        const char* text;
        std::optional<glm::vec4> expected;
    } cases[] = {
            {"#ff8000", glm::vec4(1.0f, 128.0f / 255.0f, 0.0f, 1.0f)},
            {"#FF800080", glm::vec4(1.0f, 128.0f / 255.0f, 0.0f, 128.0f / 255.0f)},
            {"#12345g", std::nullopt},  // a bad last digit, not a shorter colour
            {"ff8000", std::nullopt},
            {"#fff", std::nullopt},
            {"", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto parsed = HexColour::Parse(c.text);
        // Stops before the values are compared, so expected is only dereferenced when it holds a
        // colour. Channels run from 0 to 1: hex 80 is 128, giving 128 / 255, about 0.502.
        ASSERT_EQ(parsed.has_value(), c.expected.has_value()) << c.text;
        if (parsed) {
            for (int i = 0; i < 4; ++i) EXPECT_NEAR((*parsed)[i], (*c.expected)[i], 1e-6f) << c.text << " channel " << i;
        }
    }
}

}  // namespace
}  // namespace qv
