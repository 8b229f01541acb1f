#pragma once
// Millisecond time stamps saved as text (the other saved numbers go through Modules::IntParseFast).
//
// Stamp: a signed 64-bit decimal. Anything that is not exactly one such number, an overflow
// included, gives `fallback` and a warning naming `key`; it never throws.

#include <cstdint>
#include <string_view>

namespace qv {

class SavedNumber final {
public:
    SavedNumber() = delete;

    static std::int64_t Stamp(std::string_view key, std::string_view value, std::int64_t fallback);
};

}  // namespace qv
