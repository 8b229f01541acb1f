#include "online/FirebaseManager.h"

#include "clients/analytics/EmbeddedAnalytics.h"
#include "state/Modules.h"

#include <utility>

namespace qv {

bool FirebaseManager::AnalyticsOff() { return Modules::AndroidVersionInit(); }

void FirebaseManager::Send(clients::AnalyticsEvent event) {
    if (AnalyticsOff()) return;
    if (!client) client = &world().AddService<clients::EmbeddedAnalytics>();
    client->LogEvent(std::move(event));
}

void FirebaseManager::SendSaveMeEvent(const std::string& type) {
    Send({"SaveMeEvent", {{type, std::int64_t{1}}}});
}

void FirebaseManager::SendUseItemEvent(const std::string& itemType, const std::string& count) {
    Send({"UseItem", {{"ItemType", itemType}, {"ItemCount", count}}});
}

}  // namespace qv
