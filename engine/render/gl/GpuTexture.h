#pragma once
// An RGBA texture, 8 bits a channel, not premultiplied. Pixels are given top row first; in texture
// coordinates (0, 0) is the image's top-left corner and (1, 1) its bottom-right.

#include <cstdint>
#include <vector>

namespace engine::gl {

class GpuTexture final {
public:
    // Needs a current GL context. `rgba` holds width * height * 4 bytes.
    GpuTexture(int width, int height, const std::vector<std::uint8_t>& rgba);
    ~GpuTexture();
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;

    void Bind(int unit) const;
    // Replaces the texels of the rectangle at (x, y) from the top-left, `w` x `h`, rows top first.
    void Write(int x, int y, int w, int h, const std::vector<std::uint8_t>& rgba);
    int width() const { return w; }
    int height() const { return h; }
    unsigned id() const { return texture; }
    // Every pixel has alpha 255: drawn over something, nothing of it shows through.
    bool opaque() const { return fullyOpaque; }
    // Every pixel has alpha 0: drawn over something, it changes nothing.
    bool transparent() const { return fullyTransparent; }

private:
    unsigned texture = 0;
    int w = 0;
    int h = 0;
    bool fullyOpaque = true;
    bool fullyTransparent = true;
};

}  // namespace engine::gl
