#pragma once
// One scheduled reminder: shown once its fire time has come, then again every `repeatMs` when
// that is above 0. An id is unique within the schedule; a channel names whose reminders these are.

#include <cstdint>
#include <string>

namespace qv::clients {

struct Notification final {
    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
    std::int64_t fireUtcMs = 0;  // milliseconds since the Unix epoch
    std::int64_t repeatMs = 0;   // 0: once
    friend bool operator==(const Notification&, const Notification&) = default;
};

}  // namespace qv::clients
