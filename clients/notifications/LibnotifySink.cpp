/*
 * Shows a reminder as a libnotify notification, starting the library at the first one and shutting
 * it down in the destructor only if that start succeeded.
 */
#include "clients/notifications/LibnotifySink.h"

#include "engine/core/Log.h"

#include <libnotify/notify.h>

namespace qv::clients {

LibnotifySink::~LibnotifySink() {
    if (initialised) notify_uninit();
}

bool LibnotifySink::Show(const std::string& title, const std::string& text) {
    if (!initialised) {
        // A failed start leaves the flag false, so the next reminder tries again.
        initialised = notify_init(appName.c_str());
        if (!initialised) {
            engine::log::InfoOnce("notifications: no desktop notification service; reminders are not shown");
            return false;
        }
    }
    NotifyNotification* notification = notify_notification_new(title.c_str(), text.c_str(), nullptr);
    GError* error = nullptr;
    const bool shown = notify_notification_show(notification, &error);
    if (!shown) {
        engine::log::InfoOnce(std::string("notifications: the desktop's notification service refused a reminder: ") +
                              (error && error->message ? error->message : "no reason given"));
    }
    if (error) g_error_free(error);
    // notify_notification_new hands its caller a reference, which is released here whether or not
    // the reminder was shown.
    g_object_unref(G_OBJECT(notification));
    return shown;
}

}  // namespace qv::clients
