#pragma once
// The server's clock: the system clock, or a fixed instant that tests set and move while
// requests are being served (it is read from the request threads).

#include <atomic>
#include <cstdint>
#include <limits>

namespace qv::server {

class ServerClock final {
public:
    std::int64_t UtcNowMs() const;
    void SetFixedUtcMs(std::int64_t utcMs) { fixed = utcMs; }
    void AdvanceMs(std::int64_t ms) { fixed += ms; }
    void UseSystemClock() { fixed = kSystem; }

private:
    static constexpr std::int64_t kSystem = std::numeric_limits<std::int64_t>::min();
    std::atomic<std::int64_t> fixed = kSystem;
};

}  // namespace qv::server
