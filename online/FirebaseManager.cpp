#include "online/FirebaseManager.h"

#include "state/GameHost.h"
#include "state/Modules.h"

#include "engine/core/Log.h"

#include <utility>

namespace qv {

bool FirebaseManager::AnalyticsOff() { return Modules::AndroidVersionInit(); }

void FirebaseManager::Send(clients::AnalyticsEvent event) {
    if (AnalyticsOff()) return;
    clients::AnalyticsClient* client = GameHost::Analytics();
    if (!client) {
        engine::log::WarnOnce("analytics events are dropped: no analytics client is bound");
        return;
    }
    client->LogEvent(std::move(event));
}

void FirebaseManager::SendRunGameEvent() { Send({"Click_Run", {{"count", std::int64_t{1}}}}); }

void FirebaseManager::SendSaveMeEvent(const std::string& type) {
    Send({"SaveMeEvent", {{type, std::int64_t{1}}}});
}

void FirebaseManager::SendUseItemEvent(const std::string& itemType, const std::string& count) {
    Send({"UseItem", {{"ItemType", itemType}, {"ItemCount", count}}});
}

}  // namespace qv
