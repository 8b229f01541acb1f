#pragma once
// Hashes and random tokens for what must never be stored in the clear (custom ids, tickets).

#include <cstddef>
#include <string>
#include <string_view>

namespace qv::clients {

class BackendSecrets final {
public:
    BackendSecrets() = delete;

    // SHA-256 of `text`, as 64 lower-case hex digits.
    static std::string Sha256Hex(std::string_view text);
    // `bytes` bytes from the system's random source, as upper-case hex.
    static std::string RandomHex(std::size_t bytes);
};

}  // namespace qv::clients
