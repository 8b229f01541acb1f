#pragma once
// The analytics sender, a component single instance kept across scene loads. Each send method
// reports one game event, with fixed names and parameters, to the analytics client bound to
// GameHost (with none bound, events are dropped, logged once). There is no queue and no state.
//
// On the platform versions 21, 22 and 27 (Modules::AndroidVersionInit) the dependency check is
// skipped and every event but "ShareFB" and "Invite" is dropped; the client is started there all
// the same, so those two reach it.

#include "clients/analytics/AnalyticsClient.h"
#include "state/SingletonBehaviour.h"

#include <string>

namespace qv {

class FirebaseManager final : public SingletonBehaviour<FirebaseManager> {
public:
    // "ExchangeEvent", one integer parameter named `exchangeType`, value 1.
    void SendExchangeEvent(const std::string& exchangeType);
    // "ShareFB", one integer parameter named `type`, value 1; sent on every version.
    void SendShareFBEvent(const std::string& type);
    // "Invite", no parameter; sent on every version.
    void SendInviteEvent();
    // "ChestBox", texts "BoxType" and "OpenType".
    void SendBoxEvent(const std::string& boxType, const std::string& openType);
    // "Click_Run" with one integer parameter named "count", value 1: a run started from Play.
    void SendRunGameEvent();
    // The ad outcomes, each one integer parameter named by the placement, value 1.
    void SendShowInterstitialSuccessEvent(const std::string& type);
    void SendShowInterstitialFailEvent(const std::string& type);
    void SendShowAdRewardSuccessEvent(const std::string& type);
    void SendShowAdRewardFailEvent(const std::string& type);
    // "SaveMeEvent" with one integer parameter named `type`, value 1.
    void SendSaveMeEvent(const std::string& type);
    // "FreeHeroTry", text "CloseOrTry".
    void SendFreeTryHeroEvent(const std::string& closeOrTry);
    // "MileReward", texts "Mile" and "NormalOrPremium".
    void SendGetMileReward(const std::string& mile, const std::string& normalOrPremium);
    // "MissionReroll" and "MissionGetReward", one integer parameter named by the mission id.
    void SendMissionEvent(const std::string& missionId);
    void SendMissionGetRewardEvent(const std::string& missionId);
    // "UseItem" with the texts "ItemType" = `itemType` and "ItemCount" = `count`.
    void SendUseItemEvent(const std::string& itemType, const std::string& count);

    // Whether the platform version keeps analytics off (versions 21, 22 and 27).
    static bool AnalyticsOff();

protected:
    void Awake() override;

private:
    // `event` to the client; dropped on the versions that keep analytics off unless
    // `everyVersion`.
    void Send(clients::AnalyticsEvent event, bool everyVersion = false);
    static clients::AnalyticsEvent Counted(std::string name, const std::string& parameter);
};

}  // namespace qv
