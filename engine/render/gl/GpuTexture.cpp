/*
 * Uploads RGBA bytes as a linearly filtered, edge-clamped GL texture and keeps two flags about its
 * alpha, by which a draw can be skipped or go without blending. The constructor settles both flags
 * from the image it is given; later partial writes can lower them but not raise them.
 */
#include "engine/render/gl/GpuTexture.h"

#include <epoxy/gl.h>

namespace engine::gl {

GpuTexture::GpuTexture(int width, int height, const std::vector<std::uint8_t>& rgba) : w(width), h(height) {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    // Alpha is byte 3 of each four. The scan ends once both flags are false: one texel of alpha
    // 128 lowers both.
    for (std::size_t alpha = 3; alpha < rgba.size() && (fullyOpaque || fullyTransparent); alpha += 4) {
        fullyOpaque = fullyOpaque && rgba[alpha] == 255;
        fullyTransparent = fullyTransparent && rgba[alpha] == 0;
    }
}

void GpuTexture::Write(int x, int y, int width, int height, const std::vector<std::uint8_t>& rgba) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    // The flags can't rise here, since texels outside the rectangle aren't looked at.
    for (std::size_t alpha = 3; alpha < rgba.size(); alpha += 4) {
        if (rgba[alpha] != 255) fullyOpaque = false;
        if (rgba[alpha] != 0) fullyTransparent = false;
    }
}

GpuTexture::~GpuTexture() { glDeleteTextures(1, &texture); }

void GpuTexture::Bind(int unit) const {
    // `unit` stays the active one afterwards.
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, texture);
}

}  // namespace engine::gl
