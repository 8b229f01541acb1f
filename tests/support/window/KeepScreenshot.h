#pragma once
// Window tests keep their screenshots for a person to look at when QV_KEEP_SCREENSHOTS names a
// folder; otherwise nothing is written.

#include "engine/render/gl/PixelImage.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace qv::test {

inline void KeepScreenshot(const engine::gl::PixelImage& shot, std::string_view name) {
    if (const char* dir = std::getenv("QV_KEEP_SCREENSHOTS")) shot.WritePng(std::filesystem::path(dir) / name);
}

}  // namespace qv::test
