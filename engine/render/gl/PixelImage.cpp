/*
 * Copies a rectangle of the framebuffer into memory, turned so that the top row comes first, for
 * looking up single pixels or saving a PNG. Lookup and saving both rely on rows of width * 4 bytes
 * with no padding.
 */
#include "engine/render/gl/PixelImage.h"

#include "engine/core/Log.h"

#include <epoxy/gl.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

#include <cstring>

namespace engine::gl {

PixelImage PixelImage::ReadFramebuffer(int x, int y, int width, int height) {
    PixelImage image;
    image.width = width;
    image.height = height;
    const auto rowBytes = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> bottomFirst(rowBytes * static_cast<std::size_t>(height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomFirst.data());
    image.rgba.resize(bottomFirst.size());
    // With a height of 3, image row 0 comes from GL's row 2 and row 2 from GL's row 0.
    for (int row = 0; row < height; ++row) {
        std::memcpy(image.rgba.data() + static_cast<std::size_t>(row) * rowBytes,
                    bottomFirst.data() + static_cast<std::size_t>(height - 1 - row) * rowBytes, rowBytes);
    }
    return image;
}

glm::u8vec4 PixelImage::At(int x, int y) const {
    // Outside the image the answer is transparent black.
    if (x < 0 || y < 0 || x >= width || y >= height) return glm::u8vec4(0);
    // In an image 10 wide, pixel (2, 1) starts at byte (1 * 10 + 2) * 4 = 48.
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

bool PixelImage::WritePng(const std::filesystem::path& file) const {
    // An empty image fails here without reaching the encoder.
    if (width <= 0 || height <= 0 ||
        stbi_write_png(file.string().c_str(), width, height, 4, rgba.data(), width * 4) == 0) {
        log::Error("the screenshot {} cannot be written", file.string());
        return false;
    }
    return true;
}

}  // namespace engine::gl
