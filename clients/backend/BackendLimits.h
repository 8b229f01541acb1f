#pragma once
// What one request may carry; anything beyond is refused with 1000 "InvalidParams" and stores nothing.

#include <cstddef>
#include <cstdint>

namespace qv::clients::backend_limits {

inline constexpr std::size_t kMaxBodyBytes = 64 * 1024;
inline constexpr std::size_t kMaxNameCharacters = 64;
inline constexpr std::size_t kMaxKeyBytes = 64;
inline constexpr std::size_t kMaxValueBytes = 10'000;
inline constexpr std::size_t kMaxAddressBytes = 1'024;
inline constexpr std::size_t kMaxKeysPerUpdate = 10;
inline constexpr std::size_t kMaxKeysPerPlayer = 50;
inline constexpr int kMaxBoardEntries = 100;
// A ticket stays valid this long after its last use.
inline constexpr std::int64_t kTicketLifetimeMs = 30LL * 86'400'000;

}  // namespace qv::clients::backend_limits
