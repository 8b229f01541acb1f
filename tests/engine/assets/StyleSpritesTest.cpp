// The UI style's sprites that tools/make_sprites drew: each at its recipe's size, in its palette
// colour, and every sprite the style names among them.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <stb_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Checks the generated sprite images and the names that refer to them against two JSON files, the
// sprite list and the UI style. The fixture parses both files afresh for each test. One test
// decodes each style sprite's PNG and compares its size, its transparency and its commonest colour
// with the recipe and the palette. The other opens no image: it gathers the recipe names and looks
// up each sprite the style mentions.
json ReadJson(const fs::path& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot open " + path.string());
    return json::parse(in);
}

// Skips the leading character, then reads two hex digits per channel: for "#FF8000", i = 1 takes
// "80" and gives 128. Asking for i = 3 needs the nine-character form; with seven characters the
// substring is empty and stoi throws.
int HexChannel(const std::string& hex, int i) { return std::stoi(hex.substr(1 + 2 * i, 2), nullptr, 16); }

class StyleSprites : public ::testing::Test {
protected:
    // Members are initialised in declaration order, so this must stay above the two files read
    // through it.
    const fs::path assets = fs::path(QV_SOURCE_DIR) / "assets";
    const json list = ReadJson(assets / "sprites/sprites.json");
    const json style = ReadJson(assets / "ui/style.json");
    const fs::path folder = fs::path(QV_GENERATED_DIR) / "sprites";
};

TEST_F(StyleSprites, EachIsDrawnAtItsSizeInItsPaletteColourWithClearCorners) {
    // An empty list would let the loop pass without checking a single image.
    ASSERT_FALSE(list["styleSprites"].empty());
    for (const json& recipe : list["styleSprites"]) {
        const std::string name = recipe["name"];
        SCOPED_TRACE(name);
        int width = 0, height = 0, channels = 0;
        // Asking for 4 channels makes every pixel RGBA whatever the file holds. The deleter frees
        // the buffer on each way out, including a failed ASSERT or the continue below.
        const std::unique_ptr<stbi_uc, void (*)(void*)> data(
                stbi_load((folder / (name + ".png")).string().c_str(), &width, &height, &channels, 4), stbi_image_free);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(width, recipe["width"].get<int>());
        EXPECT_EQ(height, recipe["height"].get<int>());
        // Uses the decoded width, not the recipe's, so offsets stay right even when the size check
        // fails. With width 8, pixel (3, 2) starts at byte (2 * 8 + 3) * 4 = 76.
        const auto pixel = [&](int x, int y) { return data.get() + (static_cast<std::size_t>(y) * width + x) * 4; };
        EXPECT_EQ(pixel(0, 0)[3], 0);
        EXPECT_EQ(pixel(width - 1, height - 1)[3], 0);
        EXPECT_GT(pixel(width / 2, height / 2)[3], 0);
        // Sprites without a single palette colour are checked for size and transparency only.
        if (!recipe.contains("color")) continue;
        // The commonest colour at the fill's own opacity is the fill, within a step of rounding
        // per channel (a translucent plate is drawn at its palette alpha).
        const std::string hex = style["palette"][recipe["color"].get<std::string>()];
        // Nine characters are the lead character and four channels, the last being alpha; a
        // shorter colour counts as opaque.
        const int alpha = hex.size() == 9 ? HexChannel(hex, 3) : 255;
        std::map<int, int> counts;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const stbi_uc* p = pixel(x, y);
                // Edge pixels blended to another opacity do not vote.
                if (p[3] == alpha) ++counts[(p[0] << 16) | (p[1] << 8) | p[2]];
            }
        }
        // With no votes, max_element would return end(), which must not be dereferenced.
        ASSERT_FALSE(counts.empty());
        const int found = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                              return a.second < b.second;
                          })->first;
        // Sums the three channel differences, so 3 allows one step in each: 200, 100, 50 against
        // 201, 99, 51 just passes.
        const int distance = std::abs(((found >> 16) & 0xFF) - HexChannel(hex, 0)) +
                             std::abs(((found >> 8) & 0xFF) - HexChannel(hex, 1)) +
                             std::abs((found & 0xFF) - HexChannel(hex, 2));
        EXPECT_LE(distance, 3) << hex;
    }
}

TEST_F(StyleSprites, EverySpriteTheStyleNamesIsGenerated) {
    // Both recipe groups count, since a style may name a sprite from either.
    std::set<std::string> generated;
    for (const char* key : {"sprites", "styleSprites"}) {
        for (const json& recipe : list[key]) generated.insert(recipe["name"].get<std::string>());
    }
    for (const auto& [entry, block] : style["styles"].items()) {
        if (block.contains("sprite")) {
            EXPECT_TRUE(generated.count(block["sprite"].get<std::string>())) << entry;
        }
    }
}

}  // namespace
