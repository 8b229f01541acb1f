#pragma once
// A picture fetched over the network, decoded to 8-bit RGBA. Rows run from the bottom of the
// picture to its top, the order a sprite's texture expects, so (0, 0) is the lower-left pixel.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct WebPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

    // The pixel at column x, row y counted from the bottom: {r, g, b, a}.
    const std::uint8_t* Pixel(int x, int y) const {
        return rgba.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    }
};

}  // namespace engine
