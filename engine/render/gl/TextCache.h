#pragma once
// Texts rendered to textures, kept by everything that decides their pixels (TextRequest: string,
// font chain, sizes, colour, alignment, and the box when the text wraps or fits itself to it), so
// a text shown every frame is laid out and rasterised once. The least recently used texture goes when the cache holds `capacity` of them.

#include "engine/render/gl/FontLibrary.h"
#include "engine/render/gl/GpuTexture.h"
#include "engine/render/gl/QuadDraw.h"
#include "engine/render/gl/TextLayout.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace engine::gl {

// A text as a texture, and the pieces of it that hold ink (TextBitmap::InkRects): drawing only
// those spares a renderer every transparent pixel between and around the words, and a text drawn
// by its pieces is the text drawn whole.
struct TextTexture final {
    std::unique_ptr<GpuTexture> texture;
    std::vector<QuadPiece> ink;
};

class TextCache final {
public:
    static constexpr std::size_t kDefaultCapacity = 512;

    explicit TextCache(FontLibrary& fonts, std::size_t capacity = kDefaultCapacity)
        : fonts(fonts), capacity(capacity) {}

    // The text's texture and its ink (null for a text with no pixels: empty, or no fonts). Valid
    // until the next call of Get. Needs a current GL context.
    const TextTexture* Get(const TextRequest& request);
    std::size_t size() const { return entries.size(); }
    FontLibrary& fontLibrary() { return fonts; }

private:
    struct Entry {
        std::optional<TextTexture> text;  // none: no pixels
        std::uint64_t lastUse = 0;
    };
    // text, chain, pixel size, colour as 0xRRGGBBAA, alignment, rich text, size-tag scale, box
    // width and height, wrap, best fit with its sizes
    using Key = std::tuple<std::string, std::string, int, std::uint32_t, int, bool, float, float, float, bool, bool, int, int>;
    static Key KeyOf(const TextRequest& request);
    void EvictOldest();

    FontLibrary& fonts;
    std::size_t capacity;
    std::map<Key, Entry> entries;
    std::uint64_t useCounter = 0;
};

}  // namespace engine::gl
