#pragma once
// The reminders of the running timers, a component single instance kept across scene loads.
// When the app goes to the background it schedules a reminder for each timer still running (the
// free spin, the game box, the free box), firing when the timer ends, and four come-back
// reminders 1, 3, 5 and 7 days ahead; when the app comes back it cancels its own reminders (only
// those of its channel: the weekly one of CallNotifications stays). A pause or return while an
// ad holds the screen changes nothing. On the platform versions 21, 22 and 27 it sends,
// registers and cancels nothing.

#include "engine/core/WallClock.h"
#include "state/SingletonBehaviour.h"

#include <cstdint>
#include <string>

namespace qv {

class MobileNotificationController final : public SingletonBehaviour<MobileNotificationController> {
public:
    static constexpr const char* kChannel = "QuilRunner";
    // The reminders' ids: this controller's from here up (the weekly one is 1).
    static constexpr int kFirstId = 100;

    // One reminder at the local time `noticeTime`.
    void SendNotification(const std::string& title, const std::string& content, const engine::LocalDate& noticeTime);
    void NoticeComeBack();

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    void ScheduleRunningTimers();
    void CancelOwn();

    int nextId = kFirstId;
};

}  // namespace qv
