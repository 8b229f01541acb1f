#pragma once
// The analytics sender, a component single instance. Events go to the analytics client bound to
// GameHost (one with none bound is dropped, logged once). Nothing is sent on the platform
// versions 21, 22 and 27 (Modules::androidVersion), where the analytics client is not used.

#include "clients/analytics/AnalyticsClient.h"
#include "state/SingletonBehaviour.h"

#include <string>

namespace qv {

class FirebaseManager final : public SingletonBehaviour<FirebaseManager> {
public:
    // "Click_Run" with one integer parameter named "count", value 1: a run started from Play.
    void SendRunGameEvent();
    // "SaveMeEvent" with one integer parameter named `type`, value 1.
    void SendSaveMeEvent(const std::string& type);
    // "UseItem" with the texts "ItemType" = `itemType` and "ItemCount" = `count`.
    void SendUseItemEvent(const std::string& itemType, const std::string& count);

    // Whether the platform version keeps analytics off (versions 21, 22 and 27).
    static bool AnalyticsOff();

private:
    void Send(clients::AnalyticsEvent event);
};

}  // namespace qv
