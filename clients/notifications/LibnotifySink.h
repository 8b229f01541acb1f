#pragma once
// Shows reminders through libnotify (the freedesktop notification service on the session bus).
// The service is reached at the first reminder; a desktop without one (no session bus, no
// notification daemon) is logged once at info level and its reminders are dropped.

#include "clients/notifications/NotificationSink.h"

namespace qv::clients {

class LibnotifySink final : public NotificationSink {
public:
    explicit LibnotifySink(std::string applicationName) : appName(std::move(applicationName)) {}
    ~LibnotifySink() override;
    LibnotifySink(const LibnotifySink&) = delete;
    LibnotifySink& operator=(const LibnotifySink&) = delete;

    bool Show(const std::string& title, const std::string& text) override;

private:
    std::string appName;
    bool initialised = false;
};

}  // namespace qv::clients
