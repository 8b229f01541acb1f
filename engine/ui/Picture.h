#pragma once
// A decoded picture made at run time (a downloaded avatar, a screenshot): RGBA bytes, rows from the
// top. Sprites share it; the renderer uploads it once and keeps the handle itself.

#include <cstdint>
#include <vector>

namespace engine {

struct Picture final {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes
};

}  // namespace engine
