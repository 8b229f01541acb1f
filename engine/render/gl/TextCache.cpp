/*
 * Looks a text up by a key of all that shapes its pixels, and on a miss lays it out, rasterises it
 * and uploads it. Each Get advances a counter and stamps the entry it touches, and the entry with
 * the lowest stamp makes way when the cache is full. Texts without pixels are stored too, as
 * entries with no texture, so they are not laid out again.
 */
#include "engine/render/gl/TextCache.h"

#include "engine/render/gl/TextBitmap.h"

#include <algorithm>

namespace engine::gl {

TextCache::Key TextCache::KeyOf(const TextRequest& request) {
    const glm::u8vec4& c = request.colour;
    const std::uint32_t colour = (std::uint32_t{c.r} << 24) | (std::uint32_t{c.g} << 16) | (std::uint32_t{c.b} << 8) | c.a;
    // The box only matters to a text that wraps or fits itself to it; one that does neither keeps
    // its texture while its rectangle changes.
    const float width = request.wrap || request.bestFit ? request.boxWidth : 0.0f;
    const float height = request.bestFit ? request.boxHeight : 0.0f;
    // Zeroed when unused, so that requests differing only in these sizes share one entry.
    const int minSize = request.bestFit ? request.bestFitMinSize : 0;
    const int maxSize = request.bestFit ? request.bestFitMaxSize : 0;
    return {request.text,  request.chain, request.pixelSize, colour,  static_cast<int>(request.align),
            request.richText, request.sizeTagScale, width, height, request.wrap, request.bestFit, minSize, maxSize};
}

namespace {

// The bitmap's ink rectangles as pieces of the whole texture (y up from its bottom).
std::vector<QuadPiece> InkPieces(const TextBitmap& bitmap) {
    std::vector<QuadPiece> pieces;
    const glm::vec2 size(static_cast<float>(bitmap.width), static_cast<float>(bitmap.height));
    for (const PixelRect& band : bitmap.InkRects()) {
        // The bitmap counts rows from the top, the pieces from the bottom. In a bitmap 40 high, a
        // band at y = 10 of height 8 starts at 40 - 10 - 8 = 22 and spans 0.55 to 0.75.
        const glm::vec2 min(static_cast<float>(band.x), static_cast<float>(bitmap.height - band.y - band.height));
        pieces.push_back({min / size, (min + glm::vec2(static_cast<float>(band.width), static_cast<float>(band.height))) / size});
    }
    return pieces;
}

}  // namespace

const TextTexture* TextCache::Get(const TextRequest& request) {
    ++useCounter;
    const Key key = KeyOf(request);
    if (auto found = entries.find(key); found != entries.end()) {
        found->second.lastUse = useCounter;
        return found->second.text ? &*found->second.text : nullptr;
    }
    // Evicting before the insertion keeps the new entry from being the one chosen. A capacity of 0
    // works as 1.
    if (entries.size() >= std::max<std::size_t>(capacity, 1)) EvictOldest();
    const TextBitmap bitmap = TextBitmap::Render(TextLayout::Lay(fonts, request), request.colour);
    Entry entry;
    entry.lastUse = useCounter;
    if (bitmap.width > 0) {
        entry.text = TextTexture{std::make_unique<GpuTexture>(bitmap.width, bitmap.height, bitmap.rgba), InkPieces(bitmap)};
    }
    const Entry& stored = entries.emplace(key, std::move(entry)).first->second;
    return stored.text ? &*stored.text : nullptr;
}

void TextCache::EvictOldest() {
    // Stamps are unique, as each Get uses a new count, so there are no ties. The scan visits every
    // entry, but only on a miss with a full cache.
    const auto oldest = std::min_element(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return a.second.lastUse < b.second.lastUse;
    });
    if (oldest != entries.end()) entries.erase(oldest);
}

}  // namespace engine::gl
