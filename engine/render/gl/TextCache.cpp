#include "engine/render/gl/TextCache.h"

#include "engine/render/gl/TextBitmap.h"

#include <algorithm>

namespace engine::gl {

TextCache::Key TextCache::KeyOf(const TextRequest& request) {
    const glm::u8vec4& c = request.colour;
    const std::uint32_t colour = (std::uint32_t{c.r} << 24) | (std::uint32_t{c.g} << 16) | (std::uint32_t{c.b} << 8) | c.a;
    return {request.text, request.chain, request.pixelSize, colour, static_cast<int>(request.align)};
}

const GpuTexture* TextCache::Get(const TextRequest& request) {
    ++useCounter;
    const Key key = KeyOf(request);
    if (auto found = entries.find(key); found != entries.end()) {
        found->second.lastUse = useCounter;
        return found->second.texture.get();
    }
    if (entries.size() >= std::max<std::size_t>(capacity, 1)) EvictOldest();
    const TextBitmap bitmap = TextBitmap::Render(TextLayout::Lay(fonts, request), request.colour);
    Entry entry;
    entry.lastUse = useCounter;
    if (bitmap.width > 0) entry.texture = std::make_unique<GpuTexture>(bitmap.width, bitmap.height, bitmap.rgba);
    return entries.emplace(key, std::move(entry)).first->second.texture.get();
}

void TextCache::EvictOldest() {
    const auto oldest = std::min_element(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return a.second.lastUse < b.second.lastUse;
    });
    if (oldest != entries.end()) entries.erase(oldest);
}

}  // namespace engine::gl
