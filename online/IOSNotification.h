#pragma once
// The other phone platform's reminder hooks. They do nothing, and nothing calls them; the desktop
// schedules its reminders through MobileNotificationController and CallNotifications.

#include <string>

namespace qv {

class IOSNotification final {
public:
    void RegisterForNotif();
    void ScheduleNotification(long longDelay, bool repeat, const std::string& title, const std::string& message);
    void CancelNotifications();
};

}  // namespace qv
