#pragma once
// What the game asks of the local-notification service: a channel, reminders scheduled for a
// time (once or repeating) and cancelled by id or by channel. The schedule outlives the process,
// so a cancel at the next launch still finds what the last one scheduled.

#include "clients/notifications/Notification.h"

#include <string>
#include <vector>

namespace qv::clients {

class NotificationClient {
public:
    virtual ~NotificationClient() = default;

    virtual void RegisterChannel(const std::string& id, const std::string& name, const std::string& description) = 0;
    // Adds `notification`, replacing one of the same id.
    virtual void Schedule(const Notification& notification) = 0;
    virtual void Cancel(int id) = 0;
    // Cancels every reminder of `channel` (the others stay).
    virtual void CancelChannel(const std::string& channel) = 0;
    // What is scheduled, in fire order.
    virtual std::vector<Notification> Scheduled() const = 0;

protected:
    NotificationClient() = default;
};

}  // namespace qv::clients
