/*
 * Loads and caches textures by three routes, each with its own map. Named and UiSprite decode the
 * same PNG files, the first into a texture per sprite, the second into the shared atlas; both
 * store failures too, so a bad name costs one attempt and one warning. ForPicture uploads run-time
 * pictures and finds them by address, watching through a weak pointer whether the picture still
 * exists. The library owns the textures and hands out plain pointers.
 */
#include "engine/render/gl/TextureLibrary.h"

#include "engine/core/Log.h"

#include <stb_image.h>

#include <cstring>
#include <optional>

namespace engine::gl {

namespace {

struct PngPixels final {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// Asks the decoder for 4 channels whatever the file holds, so the pixels are RGBA, width * height
// * 4 bytes.
std::optional<PngPixels> ReadPng(const std::filesystem::path& file) {
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
    if (!pixels) {
        const char* reason = stbi_failure_reason();
        log::Warn("texture {} cannot be loaded ({}); what uses it is drawn without it", file.string(),
                  reason ? reason : "unknown");
        return std::nullopt;
    }
    // Copies the pixels so the decoder's buffer can be freed at once; widening to size_t first
    // keeps the product from overflowing int.
    PngPixels png{width, height, {pixels, pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4}};
    stbi_image_free(pixels);
    return png;
}

std::unique_ptr<GpuTexture> LoadPng(const std::filesystem::path& file) {
    const std::optional<PngPixels> png = ReadPng(file);
    return png ? std::make_unique<GpuTexture>(png->width, png->height, png->rgba) : nullptr;
}

// A file name from a sprite name: no folder parts, so a name cannot reach outside the folder.
bool IsPlainName(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
           name != "." && name != "..";
}

}  // namespace

const GpuTexture* TextureLibrary::Named(std::string_view name) {
    if (const auto it = named.find(name); it != named.end()) return it->second.get();
    std::unique_ptr<GpuTexture> texture;
    if (IsPlainName(name)) {
        texture = LoadPng(folder / (std::string(name) + ".png"));
    } else {
        log::Warn("sprite name '{}' is not a plain name; images using it draw their colour only", name);
    }
    // Stores null as well, which is why the lookup above may find an entry and still return null.
    return named.emplace(std::string(name), std::move(texture)).first->second.get();
}

const AtlasSprite* TextureLibrary::UiSprite(std::string_view name) {
    if (const auto it = uiSprites.find(name); it != uiSprites.end()) return it->second ? &*it->second : nullptr;
    std::optional<AtlasSprite> sprite;
    if (IsPlainName(name)) {
        if (const std::optional<PngPixels> png = ReadPng(folder / (std::string(name) + ".png"))) {
            sprite = atlas.Add(png->width, png->height, png->rgba);
        }
    } else {
        log::Warn("sprite name '{}' is not a plain name; images using it draw their colour only", name);
    }
    // The pointer returned refers into the map's own node, and std::map nodes stay in place when
    // others are added.
    const auto& stored = uiSprites.emplace(std::string(name), sprite).first->second;
    return stored ? &*stored : nullptr;
}

const GpuTexture* TextureLibrary::ForPicture(const std::shared_ptr<const Picture>& picture) {
    if (!picture || picture->width <= 0 || picture->height <= 0) return nullptr;
    const std::size_t bytes = static_cast<std::size_t>(picture->width) * static_cast<std::size_t>(picture->height) * 4;
    // A 10 by 10 picture needs 400 bytes. Fewer would make the upload read past the end of the
    // buffer; more is accepted.
    if (picture->rgba.size() < bytes) {
        log::WarnOnce("a run-time picture holds fewer bytes than its size asks for; it is not drawn");
        return nullptr;
    }
    auto it = pictures.find(picture.get());
    // The same address may be a new picture once the old one is gone.
    if (it != pictures.end() && it->second.picture.expired()) {
        pictures.erase(it);
        it = pictures.end();
    }
    if (it == pictures.end()) {
        // The entry's weak pointer does not keep the picture alive. An upload happens once per
        // picture, so pixels changed afterwards do not reach the texture.
        it = pictures.emplace(picture.get(), PictureEntry{picture, std::make_unique<GpuTexture>(picture->width, picture->height, picture->rgba)}).first;
    }
    return it->second.texture.get();
}

// Destroys the textures of expired pictures, so pointers ForPicture returned for them must not be
// used after this.
void TextureLibrary::DropUnusedPictures() {
    std::erase_if(pictures, [](const auto& entry) { return entry.second.picture.expired(); });
}

}  // namespace engine::gl
