#pragma once
// One weekday of the weekly reminder's list (CallNotifications), Monday first: whether reminders
// are allowed that day and at what local time of day ("HH:MM:SS"; an unreadable one is 00:00:00).

#include <string>

namespace qv {

struct DayOfWeek final {
    std::string dayName;
    bool alowRemind = false;
    std::string time;
};

}  // namespace qv
