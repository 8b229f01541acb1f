#pragma once
// Where a due reminder is shown: the desktop's notification service (LibnotifySink), or a
// recording one in tests. False when it could not be shown.

#include <string>

namespace qv::clients {

class NotificationSink {
public:
    virtual ~NotificationSink() = default;
    virtual bool Show(const std::string& title, const std::string& text) = 0;

protected:
    NotificationSink() = default;
};

}  // namespace qv::clients
