#pragma once
// The UI's sprites packed onto shared textures (pages), so that the images of a page, whatever
// their sprites, are drawn from a few textures: a renderer pays for every change of texture
// between draws, and quads of one texture go in one call. Each sprite is kept with a border of
// its own edge texels, so filtering at its edges reads what a texture of its own would give
// there (clamped to its edge). Sprites too big for a page keep a texture of their own.

#include "engine/render/gl/GpuTexture.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine::gl {

// Where a sprite lies: its texture and its texels' rectangle there (texture coordinates, top-left
// origin), its size in texels, and whether every texel of it is opaque or transparent.
struct AtlasSprite final {
    const GpuTexture* texture = nullptr;
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{1.0f};
    int width = 0;
    int height = 0;
    bool opaque = false;
    bool transparent = false;
};

class SpriteAtlas final {
public:
    // A power of two, so that texel edges are exact texture coordinates.
    static constexpr int kPageSize = 1024;

    // Packs RGBA pixels (rows top first) of `width` x `height`. Needs a current GL context.
    AtlasSprite Add(int width, int height, const std::vector<std::uint8_t>& rgba);
    std::size_t pageCount() const { return pages.size(); }

private:
    struct Page final {
        std::unique_ptr<GpuTexture> texture;
        int shelfTop = 0;     // where the open shelf starts
        int shelfHeight = 0;  // the tallest sprite on it
        int shelfX = 0;       // where the next sprite goes on it
    };
    // The top-left corner of room for `w` x `h` texels on `page`, if there is room.
    static bool Place(Page& page, int w, int h, glm::ivec2& at);

    std::vector<Page> pages;
    std::vector<std::unique_ptr<GpuTexture>> ownTextures;  // sprites bigger than a page
};

}  // namespace engine::gl
