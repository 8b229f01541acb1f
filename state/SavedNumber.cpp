/*
 * Reads a saved time stamp strictly, giving the caller's fallback for damaged text.
 */
#include "state/SavedNumber.h"

#include "engine/core/Log.h"

#include <charconv>

namespace qv {

std::int64_t SavedNumber::Stamp(std::string_view key, std::string_view value, std::int64_t fallback) {
    std::int64_t parsed = 0;
    const char* const end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, parsed);
    // from_chars stops without error at the first non-digit, so "12x" is caught only by stop !=
    // end.
    if (value.empty() || error != std::errc{} || stop != end) {
        engine::log::Warn("profile key \"{}\" holds no 64-bit number; using {}", key, fallback);
        return fallback;
    }
    return parsed;
}

}  // namespace qv
