// Checks the pictures that tools/make_sprites wrote into the build folder against the sprite list.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <stb_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Loads the PNG of each listed sprite as RGBA and checks its size, clear corners, fill colour and
// glyph ink against the sprite list. The fixture reads the list and all pictures before each test.
// ReadJson throws when a file cannot be opened, but a picture that fails to load stays in the map
// without pixels, so tests ask Loaded before they read any. The colour and ink checks count only
// pixels of alpha 255, which keeps half-transparent edges out.
json ReadJson(const fs::path& path) {
    std::ifstream in(path);
    if (!in) {
        throw std::runtime_error("cannot open " + path.string());
    }
    return json::parse(in);
}

struct Rgb {
    int r = 0, g = 0, b = 0;
};

// Skips the first character and reads three pairs of hex digits: "#FF8000" gives 255, 128, 0. A
// text that ends before a pair begins makes substr or stoi throw.
Rgb ParseHex(const std::string& text) {
    return {std::stoi(text.substr(1, 2), nullptr, 16), std::stoi(text.substr(3, 2), nullptr, 16),
            std::stoi(text.substr(5, 2), nullptr, 16)};
}

// Adds up the differences of the three channels, so the result runs from 0 for equal colours to
// 765 for black against white.
int ColourDistance(const Rgb& a, const Rgb& b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool Loaded() const { return !rgba.empty(); }
    // Rows follow each other without gaps at four bytes a pixel: in a picture 100 wide, (3, 2)
    // starts at byte (2 x 100 + 3) x 4 = 812. Nothing checks the range, so x and y must lie inside
    // a loaded picture.
    const std::uint8_t* At(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4]; }
    int Alpha(int x, int y) const { return At(x, y)[3]; }
    Rgb Colour(int x, int y) const { return {At(x, y)[0], At(x, y)[1], At(x, y)[2]}; }
};

Picture LoadPng(const fs::path& path) {
    Picture picture;
    int channels = 0;
    // The final 4 asks for RGBA whatever the file holds, which the size of the copy below relies
    // on. The file's own channel count goes into channels and is not used.
    stbi_uc* data = stbi_load(path.string().c_str(), &picture.width, &picture.height, &channels, 4);
    if (data != nullptr) {
        // The copy lets the buffer of stb_image be freed at once, so the Picture alone owns its
        // pixels.
        picture.rgba.assign(data, data + static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 4);
        stbi_image_free(data);
    }
    return picture;
}

// Opaque pixels far both from the fill colour and from the darker rim drawn round the shape (the
// fill at 72 %): the glyph's ink.
std::vector<bool> InkMask(const Picture& picture, const Rgb& fill) {
    constexpr int inkDistance = 200;
    // Whole-number division cuts off the fraction: a channel of 255 gives 183, not 183.6.
    const Rgb rim{fill.r * 72 / 100, fill.g * 72 / 100, fill.b * 72 / 100};
    std::vector<bool> mask(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height), false);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Rgb colour = picture.Colour(x, y);
            // Both distances are needed. For a white fill the rim is 183 in each channel, 3 x 72 =
            // 216 away from the fill, so without the second test the rim itself would pass as ink.
            mask[static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) + static_cast<std::size_t>(x)] =
                picture.Alpha(x, y) == 255 && ColourDistance(colour, fill) > inkDistance &&
                ColourDistance(colour, rim) > inkDistance;
        }
    }
    return mask;
}

class GeneratedSprites : public ::testing::Test {
protected:
    void SetUp() override {
        list = ReadJson(fs::path(QV_SOURCE_DIR) / "assets/sprites/sprites.json");
        size = list["size"].get<int>();
        for (const json& sprite : list["sprites"]) {
            const std::string name = sprite["name"].get<std::string>();
            // A failed load makes an entry as well, so finding a name in this map does not mean
            // that its picture was read.
            pictures[name] = LoadPng(folder / (name + ".png"));
        }
    }

    const fs::path folder = fs::path(QV_GENERATED_DIR) / "sprites";
    json list;
    int size = 0;
    std::map<std::string, Picture> pictures;
};

TEST_F(GeneratedSprites, TheIndexListsEveryListedSpriteWithItsFile) {
    const json index = ReadJson(folder / "index.json");
    // Must stop the test on a mismatch, because the loop uses the same position in both arrays.
    ASSERT_EQ(index["sprites"].size(), list["sprites"].size());
    for (std::size_t i = 0; i < list["sprites"].size(); ++i) {
        const std::string name = list["sprites"][i]["name"].get<std::string>();
        EXPECT_EQ(index["sprites"][i]["name"], name);
        EXPECT_EQ(index["sprites"][i]["file"], name + ".png");
        EXPECT_EQ(index["sprites"][i]["width"], size);
        EXPECT_EQ(index["sprites"][i]["height"], size);
    }
}

TEST_F(GeneratedSprites, EverySpriteIsItsShapeDrawnAtTheListedSize) {
    const int middle = size / 2;
    for (const json& sprite : list["sprites"]) {
        const std::string name = sprite["name"].get<std::string>();
        SCOPED_TRACE(name);
        const Picture& picture = pictures[name];
        ASSERT_TRUE(picture.Loaded());
        ASSERT_EQ(picture.width, size);
        ASSERT_EQ(picture.height, size);
        // Every shape leaves the corners of its square clear.
        EXPECT_EQ(picture.Alpha(0, 0), 0);
        EXPECT_EQ(picture.Alpha(size - 1, size - 1), 0);
        if (sprite["shape"] == "ring") {
            // A ring of radius 0.8 of the half side: hollow in the middle, solid on its band.
            EXPECT_EQ(picture.Alpha(middle, middle), 0);
            // For a size of 100 this looks at x = 50 + 40 = 90, which is 0.8 of the half side from
            // the middle.
            EXPECT_EQ(picture.Alpha(middle + size * 4 / 10, middle), 255);
        } else {
            // Holds with or without a glyph, since the ink counted by InkMask is opaque too.
            EXPECT_EQ(picture.Alpha(middle, middle), 255);
        }
    }
}

TEST_F(GeneratedSprites, TheFillIsTheListedColour) {
    for (const json& sprite : list["sprites"]) {
        const std::string name = sprite["name"].get<std::string>();
        SCOPED_TRACE(name);
        const Picture& picture = pictures[name];
        ASSERT_TRUE(picture.Loaded());
        std::map<int, int> counts;  // packed RGB of opaque pixels -> how many
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                if (picture.Alpha(x, y) == 255) {
                    const Rgb c = picture.Colour(x, y);
                    // One byte for each channel gives every colour its own key: (255, 128, 0)
                    // becomes 0xFF8000.
                    ++counts[(c.r << 16) | (c.g << 8) | c.b];
                }
            }
        }
        // On an empty map max_element returns the end, which must not be dereferenced.
        ASSERT_FALSE(counts.empty());
        // Takes the commonest opaque colour as the fill, so rim and glyph need no masking. This
        // relies on the fill covering more pixels than any other single colour; on a tie the
        // lowest key wins.
        const auto commonest = std::max_element(counts.begin(), counts.end(),
            [](const auto& a, const auto& b) { return a.second < b.second; })->first;
        const Rgb found{(commonest >> 16) & 0xFF, (commonest >> 8) & 0xFF, commonest & 0xFF};
        // Rounding 0..1 channels to bytes may move each channel by one step.
        EXPECT_LE(ColourDistance(found, ParseHex(sprite["color"].get<std::string>())), 3);
    }
}

TEST_F(GeneratedSprites, GlyphsAreInkedAndDifferentGlyphsLeaveDifferentInk) {
    std::map<std::string, std::vector<bool>> masks;
    for (const json& sprite : list["sprites"]) {
        const std::string name = sprite["name"].get<std::string>();
        SCOPED_TRACE(name);
        ASSERT_TRUE(pictures[name].Loaded());
        masks[name] = InkMask(pictures[name], ParseHex(sprite["color"].get<std::string>()));
        const auto inked = std::count(masks[name].begin(), masks[name].end(), true);
        if (sprite["glyph"].get<std::string>().empty()) {
            // Also shows that the rim is kept out of the mask, as any rim pixel let through would
            // be counted here.
            EXPECT_EQ(inked, 0);
        } else {
            // Even a small glyph such as "*" covers more than 1 % of the picture.
            EXPECT_GT(inked, size * size / 100);
        }
    }
    // On one shape the ink is the glyph alone, so a different text must leave a different mark.
    const json& sprites = list["sprites"];
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        for (std::size_t k = i + 1; k < sprites.size(); ++k) {
            // Pairs of different shapes are skipped because the shape may affect the mask too, and
            // pairs with the same glyph because their ink may well be equal.
            if (sprites[i]["shape"] != sprites[k]["shape"] || sprites[i]["glyph"] == sprites[k]["glyph"]) {
                continue;
            }
            const std::string a = sprites[i]["name"].get<std::string>();
            const std::string b = sprites[k]["name"].get<std::string>();
            // The masks are compared pixel by pixel, so a single differing pixel is enough to tell
            // two glyphs apart.
            EXPECT_NE(masks[a], masks[b]) << a << " and " << b << " show the same glyph ink";
        }
    }
}

}  // namespace
