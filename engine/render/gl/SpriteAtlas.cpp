/*
 * Packs sprites into fixed-size pages from left to right on shelves, and hands back where each one
 * lies. Add notes the sprite's alpha, finds room through Place on the newest page or on a fresh
 * one, and writes the pixels there with their border. Earlier pages are not tried again, and
 * nothing is ever removed.
 */
#include "engine/render/gl/SpriteAtlas.h"

#include <glm/vec2.hpp>

#include <algorithm>

namespace engine::gl {

namespace {

constexpr int kBorder = 1;

// The sprite with a border of `kBorder` texels copied from its nearest edge texels.
std::vector<std::uint8_t> WithEdgeBorder(int width, int height, const std::vector<std::uint8_t>& rgba) {
    const int w = width + 2 * kBorder, h = height + 2 * kBorder;
    std::vector<std::uint8_t> out(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    for (int y = 0; y < h; ++y) {
        // Clamping repeats the edge: for a width of 4, x from 0 to 5 reads columns 0, 0, 1, 2, 3,
        // 3. The sprite needs at least one texel each way.
        const int sy = std::clamp(y - kBorder, 0, height - 1);
        for (int x = 0; x < w; ++x) {
            const int sx = std::clamp(x - kBorder, 0, width - 1);
            const std::size_t from = (static_cast<std::size_t>(sy) * static_cast<std::size_t>(width) + static_cast<std::size_t>(sx)) * 4;
            const std::size_t to = (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4;
            std::copy_n(rgba.begin() + static_cast<std::ptrdiff_t>(from), 4, out.begin() + static_cast<std::ptrdiff_t>(to));
        }
    }
    return out;
}

// One texel can clear either flag, so a sprite with mixed alpha ends with both false.
void ReadAlphas(const std::vector<std::uint8_t>& rgba, AtlasSprite& sprite) {
    sprite.opaque = sprite.transparent = true;
    for (std::size_t a = 3; a < rgba.size(); a += 4) {
        sprite.opaque = sprite.opaque && rgba[a] == 255;
        sprite.transparent = sprite.transparent && rgba[a] == 0;
    }
}

}  // namespace

// Sizes include the border. On an empty page, 602x102 goes to (0, 0); 502x52 then no longer fits
// beside it (602 + 502 > 1024) and opens a shelf at (0, 102). A failed call may already have
// closed the shelf, which is harmless as Add then moves to a new page.
bool SpriteAtlas::Place(Page& page, int w, int h, glm::ivec2& at) {
    if (page.shelfX + w > kPageSize) {  // the shelf is full: open the next one below it
        page.shelfTop += page.shelfHeight;
        page.shelfX = 0;
        page.shelfHeight = 0;
    }
    if (page.shelfTop + h > kPageSize || w > kPageSize) return false;
    at = {page.shelfX, page.shelfTop};
    page.shelfX += w;
    page.shelfHeight = std::max(page.shelfHeight, h);
    return true;
}

AtlasSprite SpriteAtlas::Add(int width, int height, const std::vector<std::uint8_t>& rgba) {
    AtlasSprite sprite;
    sprite.width = width;
    sprite.height = height;
    ReadAlphas(rgba, sprite);
    const int w = width + 2 * kBorder, h = height + 2 * kBorder;
    // With the border, a side above 1022 is too big. Such a sprite keeps the default coordinates 0
    // to 1 over its own texture.
    if (w > kPageSize || h > kPageSize) {
        ownTextures.push_back(std::make_unique<GpuTexture>(width, height, rgba));
        sprite.texture = ownTextures.back().get();
        return sprite;
    }
    glm::ivec2 at(0);
    if (pages.empty() || !Place(pages.back(), w, h, at)) {
        const std::vector<std::uint8_t> clear(static_cast<std::size_t>(kPageSize) * kPageSize * 4, 0);
        pages.push_back(Page{std::make_unique<GpuTexture>(kPageSize, kPageSize, clear)});
        // This cannot fail: the page is empty and the size was checked above.
        Place(pages.back(), w, h, at);
    }
    GpuTexture& page = *pages.back().texture;
    page.Write(at.x, at.y, w, h, WithEdgeBorder(width, height, rgba));
    const auto size = static_cast<float>(kPageSize);
    sprite.texture = &page;
    // The coordinates leave the border out: a sprite 10 wide placed at x = 0 spans 1/1024 to
    // 11/1024.
    sprite.uvMin = glm::vec2(static_cast<float>(at.x + kBorder), static_cast<float>(at.y + kBorder)) / size;
    sprite.uvMax = glm::vec2(static_cast<float>(at.x + kBorder + width), static_cast<float>(at.y + kBorder + height)) / size;
    return sprite;
}

}  // namespace engine::gl
