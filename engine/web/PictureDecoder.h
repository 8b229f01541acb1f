#pragma once
// Decodes downloaded PNG and JPEG pictures (the two formats the game's pictures come in) to
// RGBA rows from top to bottom, the order of engine::Picture. The header's dimensions are
// checked before any pixel memory is taken, so a small file that declares a huge picture costs
// nothing.

#include "engine/ui/Picture.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class PictureDecoder final {
public:
    // nullopt with `error` filled for anything else than a well-formed PNG or JPEG of at most
    // `maxSide` pixels in width and in height.
    static std::optional<Picture> Decode(std::string_view bytes, int maxSide, std::string& error);
};

}  // namespace engine
