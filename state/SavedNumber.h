#pragma once
// The two ways the profile reads numbers saved as text.
//
// Digits: the fast form every saver's decimal goes through. Commas are dropped and each
// character adds its digit value in wrapping 32-bit arithmetic; nothing is checked, so only texts
// the savers wrote (which the integrity copy vouches for) should reach it. "" gives 0.
//
// Stamp: a signed 64-bit decimal (a millisecond time stamp). Anything that is not exactly one
// such number, an overflow included, gives `fallback` and a warning naming `key`; it never throws.

#include <cstdint>
#include <string_view>

namespace qv {

class SavedNumber final {
public:
    SavedNumber() = delete;

    static int Digits(std::string_view value);
    static std::int64_t Stamp(std::string_view key, std::string_view value, std::int64_t fallback);
};

}  // namespace qv
