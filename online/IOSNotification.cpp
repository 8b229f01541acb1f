/*
 * Gives the reminder hooks empty bodies, so a call returns without effect.
 */
#include "online/IOSNotification.h"

namespace qv {

void IOSNotification::RegisterForNotif() {}

void IOSNotification::ScheduleNotification(long, bool, const std::string&, const std::string&) {}

void IOSNotification::CancelNotifications() {}

}  // namespace qv
