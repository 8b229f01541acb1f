/*
 * Answers the time in UTC milliseconds, fixed or from the system.
 */
#include "server/ServerClock.h"

#include "engine/core/WallClock.h"

namespace qv::server {

std::int64_t ServerClock::UtcNowMs() const {
    // One load, so a switch to the system clock between test and return cannot give out kSystem as
    // a time.
    const std::int64_t now = fixed;
    return now == kSystem ? engine::WallClock().UtcNowMs() : now;
}

}  // namespace qv::server
