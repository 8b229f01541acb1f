#pragma once
// The weekly reminder, a component of the main scene's managers. When it starts it replaces
// reminder 1 by one on the first weekday, at least `minDate` days ahead, whose entry of
// `dayOfWeek` allows reminders, at that entry's time, repeating every 7 days (once only when
// `loopRemind` is off). A list that allows no day schedules nothing. Its reminder is not on the
// timer reminders' channel, so an app return (which cancels those) keeps it; a later start
// replaces it.

#include "online/DayOfWeek.h"

#include "engine/core/World.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace qv {

class CallNotifications final : public engine::ComponentOf<CallNotifications> {
public:
    static constexpr int kReminderId = 1;
    static constexpr const char* kChannel = "QuilRunnerWeekly";
    static constexpr int kDaysInWeek = 7;

    std::vector<DayOfWeek> dayOfWeek;  // Monday first
    int minDate = 4;                   // the least number of days ahead
    int timeDelay = 10;                // seconds from the start to the reminder, once computed
    bool loopRemind = true;

    // Days from today to the first allowed weekday at least `minDateRemind` days ahead; none
    // when no day of the list allows reminders.
    std::optional<int> CountToDate(int minDateRemind) const;
    // Seconds from the current local time of day to the time of entry `index` (may be negative).
    int SecondOnDate(int index) const;
    // The entry of `dayOfWeek` for a weekday (Sunday 0 .. Saturday 6); null past the list's end.
    const DayOfWeek* EntryOf(int weekday) const;

protected:
    void Start() override;
};

}  // namespace qv
