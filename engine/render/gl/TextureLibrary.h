#pragma once
// The textures the UI and the meshes name: generated sprites loaded from <sprites folder>/<name>.png
// on first use, and pictures made at run time (a downloaded avatar) uploaded once each. A sprite
// that is missing or does not decode is logged once and reads as null from then on (the image
// draws its colour only); the UI's copies of the sprites share the pages of a SpriteAtlas; a picture's texture goes once nothing else holds the picture.

#include "engine/render/gl/GpuTexture.h"
#include "engine/render/gl/SpriteAtlas.h"
#include "engine/ui/Picture.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine::gl {

class TextureLibrary final {
public:
    explicit TextureLibrary(std::filesystem::path spritesFolder) : folder(std::move(spritesFolder)) {}

    // Needs a current GL context.
    const GpuTexture* Named(std::string_view name);
    // The same sprite for the UI, packed with the others on the atlas; null when it cannot load.
    const AtlasSprite* UiSprite(std::string_view name);
    const GpuTexture* ForPicture(const std::shared_ptr<const Picture>& picture);
    // Lets go of the textures of pictures nobody holds any more.
    void DropUnusedPictures();

    std::size_t pictureCount() const { return pictures.size(); }

private:
    struct PictureEntry {
        std::weak_ptr<const Picture> picture;
        std::unique_ptr<GpuTexture> texture;
    };

    std::filesystem::path folder;
    std::map<std::string, std::unique_ptr<GpuTexture>, std::less<>> named;  // null: could not load
    std::map<const Picture*, PictureEntry> pictures;
    SpriteAtlas atlas;
    std::map<std::string, std::optional<AtlasSprite>, std::less<>> uiSprites;  // none: could not load
};

}  // namespace engine::gl
