#include "state/SavedNumber.h"

#include "engine/core/Log.h"

#include <charconv>

namespace qv {

int SavedNumber::Digits(std::string_view value) {
    std::uint32_t result = 0;  // unsigned, so the wrap is defined
    for (const char c : value) {
        if (c == ',') continue;
        result = result * 10u + static_cast<std::uint32_t>(static_cast<int>(c) - '0');
    }
    return static_cast<int>(result);
}

std::int64_t SavedNumber::Stamp(std::string_view key, std::string_view value, std::int64_t fallback) {
    std::int64_t parsed = 0;
    const char* const end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, parsed);
    if (value.empty() || error != std::errc{} || stop != end) {
        engine::log::Warn("profile key \"{}\" holds no 64-bit number; using {}", key, fallback);
        return fallback;
    }
    return parsed;
}

}  // namespace qv
