#pragma once
// RGBA pixels read back from the frame, top row first (GL's rows come bottom first and are
// flipped on the way in), and their PNG form for screenshots.

#include <glm/vec4.hpp>

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine::gl {

struct PixelImage final {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4, top row first

    // Reads the rectangle of the current read framebuffer whose bottom-left corner is (x, y) in GL
    // window coordinates.
    static PixelImage ReadFramebuffer(int x, int y, int width, int height);

    // (x, y) from the top-left corner; channels 0 to 255.
    glm::u8vec4 At(int x, int y) const;
    // False (logged) when the file cannot be written.
    bool WritePng(const std::filesystem::path& file) const;
};

}  // namespace engine::gl
