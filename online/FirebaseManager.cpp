/*
 * Turns game events into analytics events and hands them to the bound client. Awake starts that
 * client, after a dependency check unless the platform version keeps analytics off. The send
 * methods build an event, many of them through Counted, and pass it to Send, which decides whether
 * it goes out. Send does not look at whether the client has started.
 */
#include "online/FirebaseManager.h"

#include "state/GameHost.h"
#include "state/Modules.h"

#include "engine/core/Log.h"

#include <utility>

namespace qv {

bool FirebaseManager::AnalyticsOff() { return Modules::AndroidVersionInit(); }

void FirebaseManager::Awake() {
    SingletonBehaviour::Awake();
    world().DontDestroyOnLoad(gameObject());
    clients::AnalyticsClient* client = GameHost::Analytics();
    if (!client) return;
    // The client starts at once here, without the check; Send still drops events not marked
    // `everyVersion`.
    if (AnalyticsOff()) {
        client->Start();
        return;
    }
    // The lambda keeps the client's pointer and nothing of the manager, so a late answer does not
    // depend on the manager; the pointer is compared with the bound one before it is used.
    client->CheckDependencies([client](const std::string& status) {
        if (status != clients::AnalyticsClient::kAvailable) {
            engine::log::Error("analytics: the dependency check answered {}", status);
            return;
        }
        // The client may have been unbound meanwhile; only the one still bound is started.
        if (GameHost::Analytics() == client) client->Start();
    });
}

// The varying text is the parameter's name, not its value: Counted("SaveMeEvent", "x") gives the
// event SaveMeEvent with x = 1.
clients::AnalyticsEvent FirebaseManager::Counted(std::string name, const std::string& parameter) {
    return {std::move(name), {{parameter, std::int64_t{1}}}};
}

void FirebaseManager::Send(clients::AnalyticsEvent event, const bool everyVersion) {
    // Checked before the client is looked up, so an event dropped for the version does not log the
    // missing-client warning.
    if (!everyVersion && AnalyticsOff()) return;
    clients::AnalyticsClient* client = GameHost::Analytics();
    if (!client) {
        engine::log::WarnOnce("analytics events are dropped: no analytics client is bound");
        return;
    }
    client->LogEvent(std::move(event));
}

void FirebaseManager::SendExchangeEvent(const std::string& exchangeType) { Send(Counted("ExchangeEvent", exchangeType)); }

void FirebaseManager::SendShareFBEvent(const std::string& type) { Send(Counted("ShareFB", type), true); }

void FirebaseManager::SendInviteEvent() { Send({"Invite", {}}, true); }

void FirebaseManager::SendBoxEvent(const std::string& boxType, const std::string& openType) {
    // Here the parameter names are fixed and the arguments are the values, the reverse of Counted.
    Send({"ChestBox", {{"BoxType", boxType}, {"OpenType", openType}}});
}

void FirebaseManager::SendRunGameEvent() { Send(Counted("Click_Run", "count")); }

void FirebaseManager::SendShowInterstitialSuccessEvent(const std::string& type) {
    Send(Counted("ShowInterstitialSuccess", type));
}

void FirebaseManager::SendShowInterstitialFailEvent(const std::string& type) {
    Send(Counted("ShowInterstitialFail", type));
}

void FirebaseManager::SendShowAdRewardSuccessEvent(const std::string& type) {
    Send(Counted("ShowADReawardSuccess", type));
}

void FirebaseManager::SendShowAdRewardFailEvent(const std::string& type) { Send(Counted("ShowADReawardFail", type)); }

void FirebaseManager::SendSaveMeEvent(const std::string& type) { Send(Counted("SaveMeEvent", type)); }

void FirebaseManager::SendFreeTryHeroEvent(const std::string& closeOrTry) {
    Send({"FreeHeroTry", {{"CloseOrTry", closeOrTry}}});
}

void FirebaseManager::SendGetMileReward(const std::string& mile, const std::string& normalOrPremium) {
    Send({"MileReward", {{"Mile", mile}, {"NormalOrPremium", normalOrPremium}}});
}

void FirebaseManager::SendMissionEvent(const std::string& missionId) { Send(Counted("MissionReroll", missionId)); }

void FirebaseManager::SendMissionGetRewardEvent(const std::string& missionId) {
    Send(Counted("MissionGetReward", missionId));
}

void FirebaseManager::SendUseItemEvent(const std::string& itemType, const std::string& count) {
    // The count goes out as text, not as an integer.
    Send({"UseItem", {{"ItemType", itemType}, {"ItemCount", count}}});
}

}  // namespace qv
